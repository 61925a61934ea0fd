/*
 * Finds and removes tiles in a player's hand by what they stand for, and writes the player as
 * JSON. Both removals rest on findLetter, so they share its matching rule.
 */
#include "controller/server/ServerPlayer.h"

#include "Config.h"
#include "commands/Payloads.h"

std::optional<LetterVO> ServerPlayer::findLetter(const LetterVO& tile) const
{
    const auto held = std::ranges::find_if(currentLetters, [&](const LetterVO& each) {
        // Points and vowel flag are not compared. A joker laid as "E" matches a blank one, but a
        // plain "E" never matches a joker.
        return each.isJoker() == tile.isJoker()
               && (tile.isJoker() || each.character == tile.character);
    });
    return held == currentLetters.end() ? std::nullopt : std::optional(*held);
}

bool ServerPlayer::removeLetter(const LetterVO& tile)
{
    const std::optional<LetterVO> held = findLetter(tile);
    // Removes the hand's own tile, as the one passed in may differ from it, for instance by having
    // a square.
    return held && currentLetters.removeOne(*held);
}

bool ServerPlayer::removeLetters(const Letters& tiles)
{
    bool removedAll = true;
    for (const LetterVO& tile : tiles)
        removedAll &= removeLetter(tile);
    return removedAll;
}

QJsonObject ServerPlayer::toJson() const
{
    const QJsonObject customData{{"points", points},
                                 {"currentLetters", Payloads::handLetters(currentLetters)},
                                 {"skipThisTurn", skipThisTurn},
                                 {"submitProcessing", submitProcessing}};
    return {{"id", id},
            {"nickname", nickname},
            {"avatar", ""},
            {"gender", "male"},
            {"vip", false},
            {"externalID", 0},
            {"client", Config::OS},
            {"rank", 1},
            {"language", "en"},
            {"isVIP", false},
            {"extras", QJsonObject()},
            {"customData", customData}};
}
