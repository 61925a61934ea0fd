#pragma once

#include <QJsonObject>
#include <QObject>

/// Shows one screen at a time.
class Navigator : public QObject {
    Q_OBJECT

public:
    /// Screens name each other by these, so that none has to include another.
    enum class Screen {
        IntroView,
        InitView,
        SoloView,
        PassToPlayView,
        TavlenGameView,
        LoginLobbyView,
        RegisterLobbyView,
        LostPasswordView,
        ProfileView,
        StatsView,
        LoggedLobbyView,
        TablesView,
        NewTableView,
        EnterPasswordView,
        WaitingOpenView,
    };
    Q_ENUM(Screen)

    enum class Slide { Left, Right };

    /// Replaces the current screen with a new one, after this call has returned.
    virtual void pushView(Screen screen, const QJsonObject& data, Slide slide) = 0;
};

using Screen = Navigator::Screen;
