#pragma once

#include "client/core/utils/Observable.h"
#include "model/LetterVO.h"
#include "platform/Timer.h"

#include <QPoint>

/// A tile on the board. No tile moves between board and rack: one of the other kind is made.
class Letter : public QObject {
    Q_OBJECT

public:
    enum Glow { Normal, GlowSuccess, GlowFail };
    Q_ENUM(Glow)

    /// Blank for a joker whose letter is not chosen yet.
    OBSERVABLE(QString, character, setCharacter, {})
    OBSERVABLE(int, points, setPoints, 0)
    OBSERVABLE(bool, isVowel, setIsVowel, false)
    /// It came by a swap, and may not be swapped again in this turn.
    OBSERVABLE(bool, swapped, setSwapped, false)
    /// Committed to the board, and no longer part of the move being laid.
    OBSERVABLE(bool, fixed, setFixed, false)
    OBSERVABLE(QPoint, currentBoardIndexes, setCurrentBoardIndexes, QPoint(-1, -1))
    OBSERVABLE(Glow, glow, setGlow, Normal)
    /// It is under the finger, and drawn there instead of in its place.
    OBSERVABLE(bool, lifted, setLifted, false)
    /// How long it springs into its place when it appears; 0 for not at all.
    OBSERVABLE(int, arrivalMs, setArrivalMs, 0)
    /// The point of the board from which it does so.
    OBSERVABLE(QPointF, origin, setOrigin, {})

public:
    static constexpr Milliseconds GLOW_TIME = 2500ms;

    explicit Letter(const LetterVO& letter, bool swapped = false);

    LetterVO toLetterVO() const;
    bool isJoker() const { return points() == 0; }

    void glowSuccess() { startGlow(GlowSuccess); }
    void glowFail() { startGlow(GlowFail); }

private:
    void startGlow(Glow glow);

    Timers m_glowTimers;
};

/// A tile in the rack.
class RepoLetter : public Letter {
    Q_OBJECT
    /// Its slot, from the left.
    OBSERVABLE(int, repositoryIndex, setRepositoryIndex, 0)

public:
    using Letter::Letter;
};
