/*
 * Declares the lobby's observable state and its button actions; most of them only change the
 * screen, while the connection itself is left to LobbySession.
 */
#pragma once

#include "views/lobby/LobbyScreen.h"
#include "views/lobby/LobbySession.h"

/// The signed-in player's home. Its first show connects to the game server.
class LoggedLobbyView : public LobbyScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    OBSERVABLE(QString, nickname, setNickname, {})
    OBSERVABLE(bool, isGuest, setIsGuest, false)
    OBSERVABLE(QString, avatar, setAvatar, {})
    OBSERVABLE(int, coins, setCoins, 0)
    OBSERVABLE(bool, isConnected, setIsConnected, false)

public:
    Q_INVOKABLE void onNewRoom() { model().changeView(Screen::NewTableView); }
    Q_INVOKABLE void onShowRooms() { model().changeView(Screen::TablesView); }
    Q_INVOKABLE void onProfileClick();
    Q_INVOKABLE void onCancel();
    // Static underneath, so it ends the one connection in the model, not something this screen
    // owns.
    Q_INVOKABLE void logout() { LobbySession::logout(); }

    // Going back from the lobby signs the player out.
    void onBack() override { logout(); }

private:
    void onShow(const QJsonObject& data) override;
    void followModel();
};
