/*
 * Declares the records for commands whose payload must match a known set of keys. Each is built
 * from its payload in one step and then handed to its handler by `CommandHandler`, which catches
 * the exception and drops the command. Numbers and flags default to 0 and false, so a handler
 * cannot tell an absent one from one sent with that value.
 */
#pragma once

#include "commands/incoming/GenericIncomingCommand.h"

// Each of these throws CommandError for a payload with a key that it does not declare.

struct UpdateHistory : GenericIncomingCommand {
    explicit UpdateHistory(const QJsonObject& payload);

    int playerID = 0;
    QString wordString;
    int wordPoints = 0;
    int totalPoints = 0;
};

struct LetterResponse : GenericIncomingCommand {
    explicit LetterResponse(const QJsonObject& payload);

    QString letterCharacter;
    int letterPoints = 0;
    bool isVowel = false;
};

struct UpdatePoints : GenericIncomingCommand {
    explicit UpdatePoints(const QJsonObject& payload);

    // Kept as raw JSON, so its entries are not checked when the record is built.
    QJsonArray playerIDs;
    QJsonArray playerPoints;
};

struct StartGame : GenericIncomingCommand {
    explicit StartGame(const QJsonObject& payload);

    int timeToThink = 0;
    bool tilesReplacementEnabled = false;
    bool jokerReplacementEnabled = false;
    bool dictionaryUseEnabled = false;
    bool vowelConsonantBagsEnabled = false;
    // The hand size, from which `CommandHandler` also picks the board's share of the height.
    int numTiles = 0;
    bool autoWithdraw = false;
    bool skipTurnOnSwap = false;
    QJsonArray playersInfo;
    QJsonArray places;
    QString boardType;
    QString lang;
};

struct QueryDictionaryResponse : GenericIncomingCommand {
    explicit QueryDictionaryResponse(const QJsonObject& payload);

    // Possible matches for a dictionary search. An empty list still ends the search.
    QJsonArray matchesList;
};

struct SwapLetterResponse : GenericIncomingCommand {
    explicit SwapLetterResponse(const QJsonObject& payload);

    QString letterChar;
    int letterPoints = 0;
    bool letterIsVowel = false;
};

struct WrongSpellCommand : GenericIncomingCommand {
    explicit WrongSpellCommand(const QJsonObject& payload);

    QString wrong;
    // The spelling that is shown to the player; the handler does not use `wrong`.
    QString correct;
};

struct GameOver : GenericIncomingCommand {
    explicit GameOver(const QJsonObject& payload);

    int surrendWinnerID = 0;
    int winnerID = 0;
    int playTimeSecs = 0;
};

struct UpdateBagTiles : GenericIncomingCommand {
    explicit UpdateBagTiles(const QJsonObject& payload);

    int bagAllTiles = 0;
    int bagVowelTiles = 0;
    int bagConsonantTiles = 0;
};

struct WordDescriptionResponse : GenericIncomingCommand {
    explicit WordDescriptionResponse(const QJsonObject& payload);

    QString word;
    // May be empty, in which case a stock text is shown instead.
    QString description;
};

struct UpdateStatusLabel : GenericIncomingCommand {
    explicit UpdateStatusLabel(const QJsonObject& payload);

    // A keyword such as "gameOver", not the text to display. One that `CommandHandler::showStatus`
    // does not know changes nothing.
    QString status;
};

struct BagJokerResponse : GenericIncomingCommand {
    explicit BagJokerResponse(const QJsonObject& payload);

    QJsonArray bagLetters;
};

// Holds only the common fields, so the outcome of the request is read from `errorCode`.
struct ReplaceJokerResponse : GenericIncomingCommand {
    explicit ReplaceJokerResponse(const QJsonObject& payload);
};

struct CurrentPlayerTurn : GenericIncomingCommand {
    explicit CurrentPlayerTurn(const QJsonObject& payload);

    // Becomes the match's current player, on whom the own-turn checks of later commands depend.
    int playerID = 0;
    int timeSecs = 0;
    /// The hand of the player on turn, in pass-to-play. No list is not an empty hand.
    std::optional<QJsonArray> setLetters;
};

struct LettersListResponse : GenericIncomingCommand {
    explicit LettersListResponse(const QJsonObject& payload);

    QJsonArray letters;
};
