#pragma once

#include "views/MobileView.h"

/// Base of the screens that talk to the game server's lobby.
class LobbyScreen : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    /// The back key does the same.
    Q_INVOKABLE virtual void onBack() { model().changeView(Screen::LoggedLobbyView); }

    bool onBackPressed() override;

protected:
    LobbyScreen() = default;

    // Without a connection these three do nothing.
    void listen(const QString& name, std::function<void(const QJsonObject&)> handler);
    static void send(const QString& name, const QJsonObject& message = {});
    static void sendJoin(const QJsonValue& roomID, const QString& action,
                         const QString& password = {});

    static void openWaitingRoom(const QJsonObject& data);
};
