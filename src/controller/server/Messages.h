#pragma once

#include "controller/server/GameState.h"

/// The payloads that describe a game's state.
namespace Messages {

QJsonObject start(const GameState& game);
QJsonObject lettersList(const GameState& game);
QJsonObject deal(const ServerPlayer& player);
QJsonObject drawnLetter(const LetterVO& tile);
QJsonObject bagTiles(const GameState& game);
QJsonObject playersPoints(const GameState& game, int delay = 0);
QJsonObject history(int playerID, const HistoryVO& row);
QJsonObject boardReset(const GameState& game, const ServerPlayer& player);

QJsonArray turnOrder(const GameState& game);
/// The squares of one column from the top, null for an empty one.
QJsonArray column(const Matrix& matrix, int x);

} // namespace Messages
