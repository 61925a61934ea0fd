#pragma once

#include <QJsonObject>

#include <optional>

/// The unfinished solo game and the unfinished pass-to-play game. Each stays until a newer one of
/// its kind replaces it.
namespace SavedGames {

/// Whatever is stored; the host decides whether it is a game.
std::optional<QJsonValue> load(bool isPassToPlayer);

/// Writes to disk at once, and tells whether that worked.
[[nodiscard]] bool store(bool isPassToPlayer, const QJsonObject& game);

} // namespace SavedGames
