/*
 * Turns JSON into game options and decides whether a game can run on them. Both sources share one
 * reader, and fromSavedGame then corrects the fields that a saved game names differently.
 */
#include "controller/server/GameOptions.h"

#include "client/core/utils/Json.h"
#include "controller/server/LetterSet.h"
#include "solver/newai/AI2.h"

GameOptions GameOptions::fromParams(const QJsonObject& params)
{
    // Every field is set, so a missing key gives what Json makes of a missing value, not the
    // default in the struct.
    return {.isPassToPlayer = Json::toFlag(params["isPassToPlayer"]),
            .numPlayers = Json::toInt(params["numPlayers"]),
            .lang = Json::toText(params["lang"]),
            .boardType = Json::toText(params["boardType"]),
            .numTiles = Json::toInt(params["numTiles"]),
            .timeToThink = Json::toInt(params["timeToThink"]),
            .vowelConsonantBagsEnabled = Json::toFlag(params["vowelConsonantBagsEnabled"]),
            .tilesReplacementEnabled = Json::toFlag(params["tilesReplacementEnabled"]),
            .dictionaryUseEnabled = Json::toFlag(params["dictionaryUseEnabled"]),
            .robotLevel = Json::toInt(params["robotLevel"])};
}

GameOptions GameOptions::fromSavedGame(const QJsonObject& game)
{
    GameOptions options = fromParams(game);
    // fromParams looked for these three switches under the names of the game screen, so they are
    // read again under the saved names.
    options.vowelConsonantBagsEnabled = Json::toFlag(game["enableVowelConsonantBags"]);
    options.tilesReplacementEnabled = Json::toFlag(game["swapEnabled"]);
    options.dictionaryUseEnabled = Json::toFlag(game["dictionaryEnabled"]);
    return options;
}

bool GameOptions::isValid() const
{
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // A language without a letter set fails here. A turn may last from one second to a full day,
    // 86400 seconds.
    return !LetterSet::of(lang).isEmpty() && within(numPlayers, 2, 4)
           && within(numTiles, 2, BOARD_SIZE) && within(timeToThink, 1, 24 * 60 * 60)
           && within(robotLevel, AI2::Easy, AI2::Hard);
}
