#pragma once

#include "model/LetterVO.h"

#include <QJsonObject>

#include <optional>

/// One player of a host.
struct ServerPlayer {
    /// Negative for a robot.
    int id = 0;
    QString nickname;

    int points = 0;
    /// The hand, in the order in which the tiles came.
    Letters currentLetters;
    /// The player has swapped in this turn.
    bool skipThisTurn = false;
    /// A word of this player is being handled.
    bool submitProcessing = false;

    bool isRobot() const { return id < 0; }

    // A tile is matched by its letter, and any joker stands for any other.
    /// The hand's own tile that matches.
    std::optional<LetterVO> findLetter(const LetterVO& tile) const;
    bool removeLetter(const LetterVO& tile);
    /// Whether every one was there.
    bool removeLetters(const Letters& tiles);

    /// The entry of a local game's "players_info" and of a saved game. It shows the hand.
    QJsonObject toJson() const;
};
