#pragma once

#include "client/core/utils/HashMap.h"
#include "commands/incoming/GenericIncomingCommand.h"
#include "model/HistoryVO.h"
#include "model/LetterVO.h"

// These pick the keys that they need and ignore the rest. A missing list reads as an empty one,
// but anything else that is no list refuses the whole payload: read as empty, it could clear the
// rack, the board or the move list.

struct DealInitLetters : GenericIncomingCommand {
    explicit DealInitLetters(const QJsonObject& payload);

    QJsonArray letters;
};

struct SubmitWordResponse : GenericIncomingCommand {
    explicit SubmitWordResponse(const QJsonObject& payload);

    Letters errorWords;
    Letters successWords;
};

struct NewWordConstructed : GenericIncomingCommand {
    explicit NewWordConstructed(const QJsonObject& payload);

    int playerID = 0;
    Letters word;
};

struct UpdateBoard : GenericIncomingCommand {
    explicit UpdateBoard(const QJsonObject& payload);

    Letters fixedTiles;
};

struct BoardResetResponse : GenericIncomingCommand {
    explicit BoardResetResponse(const QJsonObject& payload);

    /// The tiles alone, without the empty squares.
    Letters boardLetters;
    Letters myLetters;
    /// Newest first.
    QList<HistoryVO> historyWords;
};

struct SeeOthersJokerResponse : GenericIncomingCommand {
    explicit SeeOthersJokerResponse(const QJsonObject& payload);

    /// Hands by player id.
    HashMap<int, QJsonArray> letters;
};
