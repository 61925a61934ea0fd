#include "table/GameEnd.h"

#include "commands/TavlenCommands.h"

namespace {

constexpr int RESTING_COUNTDOWN = 30;

} // namespace

void GameEnd::startCountdown()
{
    setEndCountdown(Config::FINISH_GAME_TIME);
    m_finishInterval.repeat(1s, [this] {
        setEndCountdown(endCountdown() - 1);
        if (endCountdown() <= 0)
            stop();
    });
}

void GameEnd::cancelCountdown()
{
    stop();
    setEndGameButtonVisible(false);
    setEndCountdown(RESTING_COUNTDOWN);
}

void GameEnd::onEnd()
{
    m_owner.sendGame(TavlenCommands::OUTGOING_FINISH_GAME_REQUEST);
    setEndGameButtonVisible(false);
}
