#pragma once

#include "table/Board.h"
#include "table/Rack.h"

#include <QPointer>

#include <deque>

class TableOwner;

/// Board and rack, and the ways in which tiles pass between them and the host. Whatever is asked
/// of the host is remembered until its answer, so that no tile is ever lost or doubled.
class Tiles {
public:
    explicit Tiles(TableOwner& owner)
        : m_owner(owner)
    {
    }

    /// Sends a placed tile back to the rack. A joker keeps its chosen letter.
    void resetLetter(Letter& letter);
    void resetPlacedLetters();

    /// A new hand. Placed tiles belonged to the old one, and go with it.
    void setPlrLetters(const Letters& letters, bool swapped, Milliseconds slide);
    /// A new board. What was asked about the old one is forgotten.
    void setBoardLetters(const Letters& letters);

    /// The answer brings a tile back, the same one if the swap is refused.
    void swap(RepoLetter& letter);

    /// Lays a tile of the rack or of the move on the joker at `square`, ahead of the answer.
    void replaceJoker(Letter& letter, QPoint square);
    /// The answer to the oldest such request. A refusal puts joker and tile back.
    void endJokerReplacement(bool accepted);

    /// Sends the placed tiles as a word; none are a pass.
    void submit();
    bool waitingResponse() const { return m_submitted.has_value(); }
    /// Tiles laid while the answer was on its way were not part of the word, and stay placed.
    void endSubmit(bool accepted);

    Board board;
    Rack rack;

private:
    struct Replacement {
        LetterVO joker;
        LetterVO tile;
        bool swapped = false;
    };

    TableOwner& m_owner;
    std::deque<Replacement> m_replacements;
    std::optional<QList<QPointer<Letter>>> m_submitted;
};
