#pragma once

#include <QJsonObject>

/// What is chosen before a game. A swap always costs the turn's word, and a joker on the board can
/// always be replaced.
struct GameOptions {
    bool isPassToPlayer = false;
    /// Robots included.
    int numPlayers = 2;
    QString lang = "en";
    QString boardType = "classic";
    /// The size of a hand.
    int numTiles = 7;
    /// Seconds for a turn.
    int timeToThink = 60;
    /// Tiles are drawn by kind and on request, instead of being refilled after a word.
    bool vowelConsonantBagsEnabled = false;
    // The rules only report these two.
    bool tilesReplacementEnabled = true;
    bool dictionaryUseEnabled = true;
    /// One of `AI2::Level`.
    int robotLevel = 0;

    // Both read what is there, however wrong. A host refuses to run on options that are not valid.
    /// From the game screen's parameters for a new game.
    static GameOptions fromParams(const QJsonObject& params);
    static GameOptions fromSavedGame(const QJsonObject& game);

    bool isValid() const;
    bool autoWithdraw() const { return !vowelConsonantBagsEnabled; }

    bool operator==(const GameOptions&) const = default;
};
