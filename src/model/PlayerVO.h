#pragma once

#include "client/core/utils/Observable.h"
#include "model/LetterVO.h"

/// One seat at the game table.
class PlayerVO : public QObject {
    Q_OBJECT
    /// The seat's number, 1 to 4.
    Q_PROPERTY(int order READ order CONSTANT)
    /// 0 while the seat is free; negative for a robot.
    OBSERVABLE(int, playerID, setPlayerID, 0)
    OBSERVABLE(QString, avatar, setAvatar, {})
    OBSERVABLE(int, rank, setRank, 0)
    OBSERVABLE(QString, username, setUsername, {})
    OBSERVABLE(int, score, setScore, 0)
    /// Seconds left of the player's turn; 0 when not on turn.
    OBSERVABLE(int, timeSecs, setTimeSecs, 0)
    OBSERVABLE(bool, isOnline, setIsOnline, false)
    /// The player is on turn.
    OBSERVABLE(bool, highlighted, setHighlighted, false)
    OBSERVABLE(QString, externalID, setExternalID, {})
    /// The hand, as last shown by the extra that looks at the others' tiles.
    OBSERVABLE(QList<LetterVO>, letters, setLetters, {})

public:
    explicit PlayerVO(int order)
        : m_order(order)
    {
    }

    int order() const { return m_order; }

private:
    int m_order;
};
