/*
 * Lists, for each strict record, which payload key fills which member; `copyStrictly` does the
 * conversion and the refusal. The calls stand in the constructor bodies, where the members already
 * hold their defaults, so an absent key leaves its default in place. A key that a host starts to
 * send must be added here first, or the whole command is dropped.
 */
#include "commands/incoming/StrictRecords.h"

UpdateHistory::UpdateHistory(const QJsonObject& payload)
{
    // The members get their values from the JSON type that their pointers stand for: `wordString`
    // as text, the other three as whole numbers.
    copyStrictly(payload, {{"playerID", &playerID},
                           {"wordString", &wordString},
                           {"wordPoints", &wordPoints},
                           {"totalPoints", &totalPoints}});
}

LetterResponse::LetterResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"letterCharacter", &letterCharacter},
                           {"letterPoints", &letterPoints},
                           {"isVowel", &isVowel}});
}

UpdatePoints::UpdatePoints(const QJsonObject& payload)
{
    copyStrictly(payload, {{"playerIDs", &playerIDs}, {"playerPoints", &playerPoints}});
}

StartGame::StartGame(const QJsonObject& payload)
{
    // `CommandHandler::startGame` does not read `skipTurnOnSwap`, `playersInfo`, `places`,
    // `boardType` or `lang`. They are declared all the same, because an undeclared key would
    // refuse the start of the match.
    copyStrictly(payload, {{"timeToThink", &timeToThink},
                           {"tilesReplacementEnabled", &tilesReplacementEnabled},
                           {"jokerReplacementEnabled", &jokerReplacementEnabled},
                           {"dictionaryUseEnabled", &dictionaryUseEnabled},
                           {"vowelConsonantBagsEnabled", &vowelConsonantBagsEnabled},
                           {"numTiles", &numTiles},
                           {"autoWithdraw", &autoWithdraw},
                           {"skipTurnOnSwap", &skipTurnOnSwap},
                           {"playersInfo", &playersInfo},
                           {"places", &places},
                           {"boardType", &boardType},
                           {"lang", &lang}});
}

QueryDictionaryResponse::QueryDictionaryResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"matchesList", &matchesList}});
}

SwapLetterResponse::SwapLetterResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"letterChar", &letterChar},
                           {"letterPoints", &letterPoints},
                           {"letterIsVowel", &letterIsVowel}});
}

WrongSpellCommand::WrongSpellCommand(const QJsonObject& payload)
{
    copyStrictly(payload, {{"wrong", &wrong}, {"correct", &correct}});
}

GameOver::GameOver(const QJsonObject& payload)
{
    copyStrictly(payload, {{"surrendWinnerID", &surrendWinnerID},
                           {"winnerID", &winnerID},
                           {"playTimeSecs", &playTimeSecs}});
}

UpdateBagTiles::UpdateBagTiles(const QJsonObject& payload)
{
    // The counts are independent: a payload with `bagAllTiles` alone leaves the other two at 0.
    copyStrictly(payload, {{"bagAllTiles", &bagAllTiles},
                           {"bagVowelTiles", &bagVowelTiles},
                           {"bagConsonantTiles", &bagConsonantTiles}});
}

WordDescriptionResponse::WordDescriptionResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"word", &word}, {"description", &description}});
}

UpdateStatusLabel::UpdateStatusLabel(const QJsonObject& payload)
{
    copyStrictly(payload, {{"status", &status}});
}

BagJokerResponse::BagJokerResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"bagLetters", &bagLetters}});
}

ReplaceJokerResponse::ReplaceJokerResponse(const QJsonObject& payload)
{
    // Even with no fields of its own the record has to make this call, which fills the common
    // fields, `errorCode` among them, and refuses other keys.
    copyStrictly(payload, {});
}

CurrentPlayerTurn::CurrentPlayerTurn(const QJsonObject& payload)
{
    // `setLetters` is an optional list, so an absent or null value stays apart from an empty one.
    copyStrictly(payload,
                 {{"playerID", &playerID}, {"timeSecs", &timeSecs}, {"setLetters", &setLetters}});
}

LettersListResponse::LettersListResponse(const QJsonObject& payload)
{
    copyStrictly(payload, {{"letters", &letters}});
}
