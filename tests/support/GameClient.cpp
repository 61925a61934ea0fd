/*
 * Speaks the game protocol as a client over a real socket, and signs players up directly in the
 * store. read() splits what arrives into frames, unwraps the in-game ones and remembers the room,
 * which sendGame() then puts on its messages. take() and drain() wait for frames and remove what
 * they return, so a later take() finds only what is left.
 */
#include "support/GameClient.h"

#include "services/store/Accounts.h"
#include "services/store/SignIns.h"
#include "services/store/Store.h"
#include "support/Support.h"

// One transaction covers all the players, who come back in the order of the nicknames.
QList<SignedIn> signUp(Store& store, const QStringList& nicknames)
{
    return store.database().transact([&](Sql& sql) {
        QList<SignedIn> players;
        for (const QString& nickname : nicknames) {
            const AccountId id = Accounts(sql).create(nickname);
            players.append({id, SignIns(sql).open(id, "https://localhost").ticket});
        }
        return players;
    });
}

GameClient::GameClient(quint16 port)
{
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { read(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected());
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void GameClient::send(const QString& name, const QJsonObject& message)
{
    if (isClosed())
        return;
    socket.write(Frame{name, message}.encode());
    socket.flush();
}

void GameClient::sendGame(const QString& name, const QJsonObject& message)
{
    send("game", {{"name", name}, {"message", message}, {"to_room_id", roomID}});
}

QJsonObject GameClient::tableRequest(const QJsonObject& changes)
{
    QJsonObject request =
        json("{'numPlayers': 2, 'numRobots': 0, 'gameType': 'standardTavlen', 'password': ''}");
    QJsonObject options = json("{'lang': 'en', 'boardType': 'classic', 'timeToThink': 60,"
                               "'numTiles': 7, 'vowelConsonantBagsEnabled': false,"
                               "'tilesReplacementEnabled': true, 'jokerReplacementEnabled': true,"
                               "'dictionaryUseEnabled': true}");
    // A key that the request itself has is replaced there, and any other goes to the options:
    // numPlayers stays at the top, while lang lands in customData.
    for (const QString& key : changes.keys())
        (request.contains(key) ? request : options).insert(key, changes[key]);
    request.insert("customData", options);
    return request;
}

QJsonObject GameClient::take(const QString& name)
{
    const auto find = [&] { return std::ranges::find(received, name, &Frame::name); };
    // A closed connection ends the wait early, but a frame that came before the close still
    // counts.
    if (!eventually([&] { return find() != received.end() || isClosed(); })
        || find() == received.end()) {
        ADD_FAILURE() << "never received " << qPrintable(name);
        return {};
    }
    return received.takeAt(find() - received.begin()).message;
}

QString GameClient::drain()
{
    // Frames arrive in the order they were sent, so whatever the server sent before its pong is
    // here by the time take() returns.
    send("ping");
    take("pong");
    QStringList names;
    for (const Frame& frame : std::exchange(received, {}))
        names.append(frame.name);
    return names.join(' ');
}

void GameClient::read()
{
    m_frames.append(socket.readAll());
    while (const std::optional<QByteArray> text = m_frames.next()) {
        Frame frame = Frame::parse(*text).value();
        // Kept apart from the frame, which is overwritten below with parts of this message.
        const QJsonObject message = frame.message;
        // In-game frames take their inner name, so that take() can find them by it. A table frame
        // without a positive roomID leaves the old room in place.
        if (frame.name == "game")
            frame = {message["name"].toString(), message["message"].toObject()};
        else if (frame.name == "game starting" || frame.name == "new table response")
            roomID = message["roomID"].toInt() > 0 ? message["roomID"].toInt() : roomID;
        onFrame(frame);
    }
}
