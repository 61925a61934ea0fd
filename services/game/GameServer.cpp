/*
 * Each accepted socket becomes a connection with a client entry, listed as a stranger under its
 * origin until a ticket tells whose it is. From then on the lobby gets its frames, apart from
 * pings and announcements. Closing a connection runs onClosed() before close() returns, so
 * references to its client entry and iterators into the maps must not be used afterwards.
 */
#include "services/game/GameServer.h"

#include "platform/UncaughtErrors.h"
#include "services/Listening.h"

#include <sys/resource.h>

namespace {

/// Leaves descriptors for the web API, the database and the word lists. A listener that runs out
/// of them spins without a word.
qsizetype affordableConnections()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const auto limit = static_cast<qsizetype>(std::min<rlim_t>(files.rlim_cur, 1 << 20));
    // A limit of 65536 leaves 64512 connections, while 1024 leaves a third, 341, as the
    // subtraction would leave none.
    return std::max(limit - 1024, limit / 3);
}

/// The client signs out on this, so it does not come straight back.
void turnAway(Connection& connection)
{
    connection.send({"overriden", {}});
    connection.close();
}

} // namespace

GameServer::GameServer(Store& store, Venue::Describer describe, const QHostAddress& address,
                       quint16 port)
    : m_mostClients(affordableConnections())
    , m_venue{store, std::move(describe)}
{
    listenOn(m_listener, address, port);
    connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this,
            [this] { guarded("accepting a connection", [this] { accept(); }); });

    // Qt stops accepting after an error.
    connect(&m_listener, &QTcpServer::acceptError, this,
            [this] { m_acceptPause.start(20ms, [this] { m_listener.resumeAccepting(); }); });
}

void GameServer::accept()
{
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        auto* connection = new Connection(socket, this);
        connect(connection, &Connection::received, this, [this, connection](const Frame& frame) {
            guarded("frame", [&] { onFrame(*connection, frame); });
        });
        connect(connection, &Connection::closed, this, [this, connection] {
            guarded("closed connection", [&] { onClosed(*connection); });
        });

        Client& client = m_clients[connection];
        client.origin = originOf(socket->peerAddress());
        client.announcementWait.start(ANNOUNCEMENT_WAIT, [connection] { connection->close(); });
        m_strangers[client.origin].append(connection);
        const qsizetype clients = std::ssize(m_clients);
        // The new connection is already among the strangers, so there is one to drop even if all
        // the others are announced. It may be this one, so nothing below may touch it.
        if (clients > m_mostClients || clients - m_announced.size() > MOST_STRANGERS)
            dropAStranger();
    }
}

void GameServer::dropAStranger()
{
    const auto most = std::max_element(
        m_strangers.cbegin(), m_strangers.cend(),
        [](const auto& one, const auto& other) { return one.size() < other.size(); });
    // No list is empty, because forgetStranger() removes an origin along with its last connection.
    if (most != m_strangers.cend())
        most->first()->close();
}

void GameServer::forgetStranger(Connection& connection, Client& client)
{
    client.announcementWait.stop();
    QList<Connection*>& fromOrigin = m_strangers[client.origin];
    fromOrigin.removeOne(&connection);
    if (fromOrigin.isEmpty())
        m_strangers.remove(client.origin);
}

void GameServer::onFrame(Connection& connection, const Frame& frame)
{
    Client& client = m_clients.at(&connection);
    if (frame.name == "ping") {
        connection.send({"pong", {}});
    } else if (frame.name == "new player" || frame.name == "reconnect player") {
        onAnnouncement(connection, client, frame.message["externalID"].toString());
    } else if (client.player) {
        m_lobby.handle(*client.player, connection, frame);
    }
}

void GameServer::onAnnouncement(Connection& connection, Client& client, const QString& ticket)
{
    if (client.player) {
        if (ticket == client.ticket)
            return;
        // Each other ticket is a look-up in the store.
        connection.chargeForCostlyFrame();
    }
    // A second ticket is accepted if it belongs to the same player, but changes nothing. One that
    // is unknown or belongs to another player ends the connection.
    const std::optional<Identity> player = m_venue.store.identify(ticket);
    if (!player || (client.player && client.player->id != player->id))
        return turnAway(connection);
    if (client.player)
        return;

    // The older connection has to go first: its onClosed() removes the player's entry from
    // m_announced, and would take the new one if that were already there.
    if (Connection* older = m_announced.value(player->id))
        turnAway(*older);
    forgetStranger(connection, client);
    client.ticket = ticket;
    client.player = player;
    m_announced.insert(player->id, &connection);
}

void GameServer::onClosed(Connection& connection)
{
    // Taken out of the map but kept alive to the end of this method, so the player's data can
    // still be read while the lobby reacts.
    const auto entry = m_clients.extract(&connection);
    Client& client = entry.mapped();
    if (client.player) {
        m_announced.remove(client.player->id);
        m_lobby.onDisconnected(client.player->id);
    } else {
        forgetStranger(connection, client);
    }
}
