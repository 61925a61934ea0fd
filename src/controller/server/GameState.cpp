/*
 * Answers whose turn it is and whether the game is at its end, and moves the turn on. openTurn
 * resets the player the index points at, so for a change of player moveToNextPlayer comes first.
 */
#include "controller/server/GameState.h"

ServerPlayer* GameState::getPlayerByID(int id)
{
    return const_cast<ServerPlayer*>(std::as_const(*this).getPlayerByID(id));
}

const ServerPlayer* GameState::getPlayerByID(int id) const
{
    const auto player = std::ranges::find(players, id, &ServerPlayer::id);
    return player == players.end() ? nullptr : &*player;
}

bool GameState::isOnTurn(const ServerPlayer& player) const
{
    return phase == Phase::TurnOpen && player.id == currentPlayerID();
}

bool GameState::isOutOfTiles() const
{
    return bag.tiles().isEmpty() && std::ranges::any_of(players, [](const ServerPlayer& player) {
               return player.currentLetters.isEmpty();
           });
}

bool GameState::isEnding() const
{
    // Two players reach the limit with 4 passes. Between turns only, so an open turn is never the
    // end.
    return phase == Phase::BetweenTurns && (hasTooManyPasses() || isOutOfTiles());
}

void GameState::moveToNextPlayer()
{
    // Wraps around: with three players, index 2 goes to 0. The order must not be empty, or this
    // divides by zero.
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(randomPlayersOrder.size());
}

void GameState::openTurn()
{
    phase = Phase::TurnOpen;
    currentPlayer().skipThisTurn = false;
    currentPlayer().submitProcessing = false;
    currentTurnSecs = options.timeToThink;
}
