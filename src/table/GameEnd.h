#pragma once

#include "Config.h"
#include "model/PlayerVO.h"
#include "platform/Timer.h"
#include "table/Match.h"

/// How a game ends on the screen: the End button for a player left alone, and the final places.
class GameEnd : public QObject {
    Q_OBJECT
    OBSERVABLE(bool, endGameButtonVisible, setEndGameButtonVisible, false)
    /// Seconds until the End button works.
    OBSERVABLE(int, endCountdown, setEndCountdown, Config::FINISH_GAME_TIME)
    /// First place first.
    OBSERVABLE(QList<PlayerVO*>, winners, setWinners, {})
    OBSERVABLE(bool, showGameOver, setShowGameOver, false)

public:
    explicit GameEnd(TableOwner& owner)
        : m_owner(owner)
    {
    }

    void startCountdown();
    /// The player who was waited for is back.
    void cancelCountdown();
    void stop() { m_finishInterval.stop(); }

    Q_INVOKABLE void onEnd();

private:
    TableOwner& m_owner;
    Timer m_finishInterval;
};
