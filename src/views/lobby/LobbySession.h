#pragma once

#include "client/core/IConnection.h"

/// The signed-in player's presence on the game server. It belongs to the connection, not to a
/// screen, and acts through the model whichever screen is showing.
class LobbySession : public QObject {
    Q_OBJECT

public:
    /// Connects, and puts the connection into the model.
    static void open();
    /// Ends the connection for good and returns to the sign-in screen. Nothing without one.
    static void logout();

private:
    using Handler = void (LobbySession::*)(const ConnectionEvent&);
    static const QList<std::pair<QString, Handler>>& handlers();

    explicit LobbySession(IConnection& connection);
    void detach();

    void onConnect(const ConnectionEvent& event);
    void onReConnect(const ConnectionEvent& event);
    void onMessage(const ConnectionEvent& event);
    void onClose(const ConnectionEvent& event);
    void onError(const ConnectionEvent& event);
    void onGameStarting(const ConnectionEvent& event);
    void onGameOverriden(const ConnectionEvent& event);
    void onAdminMessage(const ConnectionEvent& event);

    void announce(const QString& name);

    IConnection& m_connection;
};
