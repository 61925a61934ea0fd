#pragma once

#include "client/core/utils/Observable.h"

#include <QJsonObject>

/// What a table asks of the screen that holds it.
class TableOwner {
public:
    virtual ~TableOwner() = default;

    /// In a local game the answer has been applied by the time that this returns, so a caller
    /// changes its own state first.
    virtual void sendGame(const QString& cmdName, const QJsonObject& data = {}) = 0;
    virtual void showAlert(const QString& content, const QString& title = {}) = 0;
    virtual void restoreFailed() = 0;
};

/// What the host has told of the game: its options, whose turn it is and what the bag holds.
class Match : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    OBSERVABLE(bool, gameStarted, setGameStarted, false)
    OBSERVABLE(int, numPlayers, setNumPlayers, 0)
    OBSERVABLE(int, currentPlayerID, setCurrentPlayerID, 0)
    OBSERVABLE(int, timeToThink, setTimeToThink, 0)
    OBSERVABLE(int, numTiles, setNumTiles, 7)
    OBSERVABLE(bool, tilesReplacementEnabled, setTilesReplacementEnabled, false)
    OBSERVABLE(bool, jokerReplacementEnabled, setJokerReplacementEnabled, false)
    OBSERVABLE(bool, dictionaryUseEnabled, setDictionaryUseEnabled, true)
    OBSERVABLE(bool, autoWithdraw, setAutoWithdraw, false)
    OBSERVABLE(bool, vowelConsonantBagsEnabled, setVowelConsonantBagsEnabled, false)
    /// The share of the height that the board may take. A larger hand has smaller tiles.
    OBSERVABLE(double, boardScaleFactor, setBoardScaleFactor, 0.67)
    OBSERVABLE(int, bagAllTiles, setBagAllTiles, 0)
    OBSERVABLE(int, bagVowelTiles, setBagVowelTiles, 0)
    OBSERVABLE(int, bagConsonantTiles, setBagConsonantTiles, 0)

public:
    static bool isOnline();
    /// The local player: in pass-to-play, whoever holds the device.
    static int selfID();

    bool isOwnTurn() const { return currentPlayerID() == selfID(); }
};
