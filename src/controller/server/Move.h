#pragma once

#include "controller/server/GameState.h"
#include "controller/server/WordList.h"

/// A submitted word, judged.
struct Move {
    /// 0, or one of `TavlenErrorCodes`.
    int errorCode = 0;
    /// As the letter set knows them, in order along their line.
    Letters tiles;
    QList<Letters> validWords;
    QList<Letters> invalidWords;

    /// Believes nothing of `word`, the list in a request. It does not ask whose turn it is.
    static Move judge(const QJsonValue& word, const ServerPlayer& player, const GameState& game,
                      const WordList& words);

    /// A board coordinate from a request: -1 for all that is off the board, or no number.
    static int readIndex(const QJsonValue& index);
};
