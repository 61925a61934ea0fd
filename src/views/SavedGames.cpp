/*
 * Keeps one game of each kind in the settings, under a key of its own, so the two never overwrite
 * each other.
 */
#include "views/SavedGames.h"

#include "platform/Settings.h"

namespace {

QString keyOf(bool isPassToPlayer)
{
    return isPassToPlayer ? "savedPassToPlayGame" : "savedSoloGame";
}

} // namespace

std::optional<QJsonValue> SavedGames::load(bool isPassToPlayer)
{
    const QJsonValue game = Settings::current().value(keyOf(isPassToPlayer));
    // Undefined and null both count as no saved game.
    return game.isUndefined() || game.isNull() ? std::nullopt : std::optional(game);
}

bool SavedGames::store(bool isPassToPlayer, const QJsonObject& game)
{
    Settings::current().setValue(keyOf(isPassToPlayer), game);
    return Settings::current().flush();
}
