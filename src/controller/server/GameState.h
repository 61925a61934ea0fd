#pragma once

#include "controller/server/Bag.h"
#include "controller/server/BonusMatrix.h"
#include "controller/server/GameOptions.h"
#include "controller/server/LetterSet.h"
#include "controller/server/Matrix.h"
#include "controller/server/ServerPlayer.h"
#include "model/HistoryVO.h"

#include <vector>

/// The position of a game: all that a saved game holds.
struct GameState {
    enum class Phase { BeforeDeal, BeforeFirstTurn, TurnOpen, BetweenTurns, Over };

    GameOptions options;
    /// In seat order.
    std::vector<ServerPlayer> players;
    Bag bag;
    Matrix matrix;
    BonusMatrix bonusMatrix;

    Phase phase = Phase::BeforeDeal;
    /// The ids in turn order.
    QList<int> randomPlayersOrder;
    /// Between two turns it still points at the player who moved.
    int currentPlayerIndex = 0;
    /// The accepted words.
    int numRounds = 0;
    /// The passes since the last of them.
    int numPasses = 0;
    /// The length of the turn opened last.
    int currentTurnSecs = 0;
    /// Oldest first.
    QList<HistoryVO> history;

    const LetterSet& letterSet() const { return LetterSet::of(options.lang); }

    ServerPlayer* getPlayerByID(int id);
    const ServerPlayer* getPlayerByID(int id) const;

    int currentPlayerID() const { return randomPlayersOrder.at(currentPlayerIndex); }
    ServerPlayer& currentPlayer() { return *getPlayerByID(currentPlayerID()); }
    bool isOnTurn(const ServerPlayer& player) const;

    bool hasTooManyPasses() const { return numPasses >= 2 * std::ssize(players); }
    /// The bag is empty, and so is somebody's hand.
    bool isOutOfTiles() const;
    /// The last move has been made, though the end has not been announced yet.
    bool isEnding() const;

    void moveToNextPlayer();
    /// What opening the current player's turn changes. A swap of an earlier turn no longer bars
    /// a word, and no word of that player can be under way: whatever a saved game said of either,
    /// the player can move.
    void openTurn();
};
