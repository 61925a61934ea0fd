/*
 * Declares the main menu, whose buttons only change the screen, apart from help, which opens a
 * page outside the application's screens.
 */
#pragma once

#include "views/MobileView.h"

/// The main menu.
class InitView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    Q_INVOKABLE void onOnline() { model().changeView(Screen::LoginLobbyView); }
    Q_INVOKABLE void onSolo() { model().changeView(Screen::SoloView); }
    Q_INVOKABLE void onPassToPlay() { model().changeView(Screen::PassToPlayView); }
    Q_INVOKABLE void onHelp();
    Q_INVOKABLE void onBack();

    bool onBackPressed() override;

private:
    void onShow(const QJsonObject& data) override;
};
