#pragma once

#include "views/MobileView.h"

/// Base of the screens that talk to the game server's lobby.
class LobbyScreen : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    /// Why the server refused the screen's last request.
    OBSERVABLE(QString, errorText, setErrorText, {})
    OBSERVABLE(bool, showsError, setShowsError, false)

public:
    /// The back key does the same.
    Q_INVOKABLE virtual void onBack() { model().changeView(Screen::LoggedLobbyView); }

    bool onBackPressed() override;

protected:
    LobbyScreen();

    // Without a connection these three do nothing.
    void listen(const QString& name, std::function<void(const QJsonObject&)> handler);
    static void send(const QString& name, const QJsonObject& message = {});
    static void sendJoin(const QJsonValue& roomID, const QString& action,
                         const QString& password = {});

    /// Shows the error line exactly for a refused join, and tells whether it was one.
    bool showJoinError(const QJsonObject& response);

    static void openWaitingRoom(const QJsonObject& data);
};
