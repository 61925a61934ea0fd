#pragma once

#include "controller/server/GameState.h"

/// An unfinished local game as the settings store keeps it.
namespace SavedGame {

/// `game` must have a player on turn, or waiting for the first one.
QJsonObject write(const GameState& game);

/// The position, waiting for its first turn. Nothing for a snapshot that is damaged.
std::optional<GameState> read(const QJsonObject& snapshot);

} // namespace SavedGame
