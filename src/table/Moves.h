#pragma once

#include "table/FleetingText.h"
#include "table/Panels.h"
#include "table/TileDrag.h"

/// What the player does with the buttons in a turn: enter a word, pass, draw a tile.
class Moves : public QObject {
    Q_OBJECT
    OBSERVABLE(bool, enterButtonEnabled, setEnterButtonEnabled, false)
    OBSERVABLE(bool, passButtonEnabled, setPassButtonEnabled, false)
    OBSERVABLE(bool, showJokerSelector, setShowJokerSelector, false)
    /// The letters that a joker may stand for.
    OBSERVABLE(QList<LetterVO>, jokerLetters, setJokerLetters, {})

public:
    static constexpr Milliseconds STATUS_TIME = 2s;

    Moves(TableOwner& owner, const Match& match, Tiles& tiles, TileDrag& drag, Panels& panels,
          FleetingText& status);

    Q_INVOKABLE void onEnter();
    /// `index` is into `jokerLetters`.
    Q_INVOKABLE void onJokerSelect(int index);
    Q_INVOKABLE void onPass();
    Q_INVOKABLE void onRepositoryClick();
    Q_INVOKABLE void onVowelsBagClick() { drawOfKind(true); }
    Q_INVOKABLE void onConsonantBagClick() { drawOfKind(false); }

    void enableButtons(bool enabled);

    /// Forgets the move being made: no letter is asked for, and no answer is waited for.
    void abandon();

private:
    void sendSubmitRequest();
    void drawOfKind(bool isVowel);
    bool mayDraw() const;
    QList<Letter*> placedJokers() const;

    TableOwner& m_owner;
    const Match& m_match;
    Tiles& m_tiles;
    TileDrag& m_drag;
    Panels& m_panels;
    FleetingText& m_status;
};
