#pragma once

#include "Config.h"
#include "model/PlayerVO.h"
#include "platform/Timer.h"
#include "table/Match.h"

#include <QPointer>

/// How a game ends on the screen: the End button for a player left alone, and the final places.
class GameEnd : public QObject {
    Q_OBJECT
    OBSERVABLE(bool, endGameButtonVisible, setEndGameButtonVisible, false)
    /// Seconds until the End button works.
    OBSERVABLE(int, endCountdown, setEndCountdown, Config::FINISH_GAME_TIME)
    /// First place first.
    OBSERVABLE(QList<PlayerVO*>, winners, setWinners, {})
    OBSERVABLE(bool, showGameOver, setShowGameOver, false)
    Q_PROPERTY(bool canEnd READ canEnd NOTIFY endCountdownChanged)
    /// While the button waits, it shows how long.
    Q_PROPERTY(QString endButtonText READ endButtonText NOTIFY endCountdownChanged)
    /// Where the game-over panel's button leads.
    Q_PROPERTY(QString lobbyButtonText READ lobbyButtonText CONSTANT)

public:
    explicit GameEnd(TableOwner& owner)
        : m_owner(owner)
    {
    }

    void startCountdown();
    /// The player who was waited for is back.
    void cancelCountdown();
    void stop() { m_finishInterval.stop(); }

    bool canEnd() const { return endCountdown() <= 0; }
    QString endButtonText() const;
    static QString lobbyButtonText();

    Q_INVOKABLE void onEnd();

private:
    TableOwner& m_owner;
    Timer m_finishInterval;
};

/// A final place as the game-over panel reads it.
class WinnerPlace : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlayerVO* player READ player WRITE setPlayer NOTIFY changed)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed)

public:
    PlayerVO* player() const { return m_player; }
    void setPlayer(PlayerVO* player);

    QString scoreText() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<PlayerVO> m_player;
};
