/*
 * Counts down to the moment when the End button works, sends the request to finish, and writes the
 * score of a final place. canEnd and the button's text both follow endCountdown, so starting,
 * ticking and cancelling the count steer them without further state.
 */
#include "table/GameEnd.h"

#include "client/core/model/Texts.h"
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
    // Above zero, so that canEnd is false again even if the count had run out.
    setEndCountdown(RESTING_COUNTDOWN);
}

void GameEnd::onEnd()
{
    m_owner.sendGame(TavlenCommands::OUTGOING_FINISH_GAME_REQUEST);
    setEndGameButtonVisible(false);
}

QString GameEnd::endButtonText() const
{
    if (canEnd())
        return Texts::Get("End");
    return Texts::Get("End") + ' ' + QString::number(endCountdown());
}

QString GameEnd::lobbyButtonText()
{
    return Texts::Get(Match::isOnline() ? "LOBBY" : "DONE");
}

void WinnerPlace::setPlayer(PlayerVO* player)
{
    if (m_player == player)
        return;
    // Without this, the former player's score would still emit changed here.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player)
        connect(m_player, &PlayerVO::scoreChanged, this, &WinnerPlace::changed);
    Q_EMIT changed();
}

QString WinnerPlace::scoreText() const
{
    if (!m_player)
        return {};
    return QString::number(m_player->score()) + ' ' + Texts::Get("points");
}
