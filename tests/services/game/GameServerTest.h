#pragma once

#include "services/game/GameServer.h"
#include "support/OnlineBot.h"
#include "support/Support.h"

#include <QTemporaryDir>

#include <deque>
#include <sys/socket.h>

/// The game server on real sockets but within the test's process, so that it runs on the manual
/// clock. Three players are connected.
class GameServerTest : public PlatformTest {
protected:
    GameServerTest()
    {
        for (const SignedIn& account : accounts)
            connect(account);
    }

    /// A new device of that player.
    OnlineBot& connect(const SignedIn& account)
    {
        OnlineBot& client = clients.emplace_back(server->port());
        client.self.id = account.id;
        client.announce(account.ticket);
        client.drain();
        return client;
    }

    /// Lets time pass, in which the clients ping as real ones do.
    void pass(Milliseconds span)
    {
        do {
            const Milliseconds step = std::min<Milliseconds>(span, 20s);
            settle();
            clock.advance(step);
            span -= step;
        } while (span > 0ms);
        settle();
    }

    /// Waits until the server has heard everybody, and everybody the server.
    void settle()
    {
        for (int round = 0; round < 2; ++round) {
            for (OnlineBot& client : clients) {
                if (!client.isClosed()) {
                    client.send("ping");
                    client.take("pong");
                }
            }
        }
    }

    void disconnect(OnlineBot& client)
    {
        // The server's end closes in answer, and it notes that on its next round.
        ::shutdown(static_cast<int>(client.socket.socketDescriptor()), SHUT_WR);
        ASSERT_TRUE(eventually([&] { return client.isClosed(); }));
        settle();
    }

    static int create(GameClient& client, const QJsonObject& changes = {})
    {
        client.send("new table", GameClient::tableRequest(changes));
        return client.take("new table response")["errorCode"].toInt(-1);
    }

    static int join(GameClient& client, const QJsonValue& roomID, const QString& password = "",
                    const QString& action = "join")
    {
        client.send("join table", {{"roomID", roomID}, {"action", action}, {"password", password}});
        return client.take("join table response")["errorCode"].toInt(-1);
    }

    static QJsonArray tablesOf(GameClient& client)
    {
        client.drain();
        client.send("get tables");
        return client.take("tables")["tables"].toArray();
    }

    static void ready(GameClient& client) { client.send("ready", {{"to_room_id", client.roomID}}); }

    static void rejoin(GameClient& client, int roomID)
    {
        client.roomID = roomID;
        client.send("ready", {{"roomID", roomID}, {"to_room_id", roomID}});
    }

    /// Anna's and Bert's, up to its first turn.
    void startGame(const QJsonObject& changes = {})
    {
        ASSERT_EQ(create(anna(), changes), 0);
        ASSERT_EQ(join(bert(), anna().roomID), 0);
        settle();
        ready(anna());
        ready(bert());
        pass(3300ms);
        ASSERT_NE(anna().isOnTurn, bert().isOnTurn);
        anna().drain();
        bert().drain();
    }

    Statistics statisticsOf(const OnlineBot& player)
    {
        return store.database().transact(
            [&](Sql& sql) { return Results(sql).statisticsOf(player.self.id); });
    }

    OnlineBot& anna() { return clients[0]; }
    OnlineBot& bert() { return clients[1]; }
    OnlineBot& cleo() { return clients[2]; }
    OnlineBot& onTurn() { return anna().isOnTurn ? anna() : bert(); }
    OnlineBot& offTurn() { return anna().isOnTurn ? bert() : anna(); }
    SignedIn accountOf(const OnlineBot& player) const { return accounts[player.self.id - 1]; }

    QTemporaryDir folder;
    Store store{folder.path()};
    const QList<SignedIn> accounts = signUp(store, {"anna", "bert", "cleo"});
    std::optional<GameServer> server{
        std::in_place, store,
        [](const QString& lang, const QString& word) { return word + " in " + lang; },
        QHostAddress::LocalHost, 0};
    std::deque<OnlineBot> clients;
};
