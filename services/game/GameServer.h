#pragma once

#include "services/game/Lobby.h"

#include <QTcpServer>

/// Accepts connections, finds out by their tickets whose they are, and hands their frames to the
/// lobby. It serves from its construction on, on the thread that made it.
class GameServer : public QObject {
public:
    /// A client announces itself as soon as it has connected.
    static constexpr Milliseconds ANNOUNCEMENT_WAIT = 15s;
    /// Beyond this the origin with the most unannounced connections loses its oldest. It leaves
    /// room for all who are waiting to be accepted after a restart.
    static constexpr int MOST_STRANGERS = 4096;

    /// Throws a `ServiceError` that says why it cannot listen.
    GameServer(Store& store, Venue::Describer describe, const QHostAddress& address, quint16 port);

    quint16 port() const { return m_listener.serverPort(); }

private:
    struct Client {
        QString origin;
        QString ticket;
        std::optional<Identity> player;
        Timer announcementWait;
    };

    void accept();
    void dropAStranger();
    void forgetStranger(Connection& connection, Client& client);
    void onFrame(Connection& connection, const Frame& frame);
    void onAnnouncement(Connection& connection, Client& client, const QString& ticket);
    void onClosed(Connection& connection);

    const qsizetype m_mostClients;
    QTcpServer m_listener;
    Timer m_acceptPause;
    Venue m_venue;
    Lobby m_lobby{m_venue};

    std::unordered_map<Connection*, Client> m_clients;
    QHash<AccountId, Connection*> m_announced;
    /// By origin, the oldest first.
    QHash<QString, QList<Connection*>> m_strangers;
};
