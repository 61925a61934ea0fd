#pragma once

#include "table/Board.h"
#include "table/Rack.h"

#include <deque>

class TableOwner;

/// Board and rack, and the ways in which tiles pass between them and the host. Online an answer
/// may come turns late, and the host's word then holds, so that no tile is lost or doubled.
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

    /// Another player's word, which the host has laid and the screen is about to.
    void expectWord(const Letters& word) { m_expected += word; }
    /// Flies those tiles in from `origin`. Placed tiles in their way go back to the rack.
    void layExpected(Milliseconds flight, QPointF origin);
    /// Another player has put `letter` in the place of a joker.
    void updateJoker(const LetterVO& letter);

    /// The answer brings a tile back, the same one if the swap is refused.
    void swap(RepoLetter& letter);
    /// The answer to the oldest swap. Tells whether the tile that it brings belongs in the rack:
    /// a refused offer's tile does not come back when an accepted word has taken it meanwhile.
    /// Then again, a grant takes a tile out when the host had another such tile by then.
    bool endSwap(bool granted);

    /// Lays a tile of the rack or of the move on the joker at `square`, ahead of the answer.
    void replaceJoker(Letter& letter, QPoint square);
    /// The answer to the oldest such request. A refusal puts the joker back, and the tile too
    /// unless an accepted word has taken it meanwhile. A grant may take a tile out, as a swap's.
    void endJokerReplacement(bool accepted);

    /// Sends the placed tiles as a word; none are a pass.
    void submit();
    bool waitingResponse() const { return m_waitingResponse; }
    void stopWaiting() { m_waitingResponse = false; }
    /// Commits the words that the host accepted, wherever their tiles lie by now: a move that was
    /// given up at a time-out can still reach the host in the player's next turn. Tiles laid
    /// while the answer was on its way stay placed.
    void commit(const Letters& words);

    Board board;
    Rack rack;

private:
    struct Replacement {
        LetterVO joker;
        LetterVO tile;
        bool swapped = false;
    };

    void takeFromRack(const LetterVO& letter);
    /// From the rack, or else from the tiles placed on the board.
    bool takeOneOf(const QString& kind);
    /// How many tiles of the kind pending requests offer.
    qsizetype pendingOf(const QString& kind) const;
    /// Takes the answer to a request for the tile into account, once the request is no longer
    /// pending. Tells whether the tile, refused, stays out of the rack, since an accepted word has
    /// taken it. A grant may take a tile of its kind out of the rack instead.
    bool settleAnswer(const LetterVO& tile, bool granted);

    TableOwner& m_owner;
    Letters m_expected;
    /// The tiles offered for a swap, in the order of their requests.
    std::deque<LetterVO> m_offers;
    std::deque<Replacement> m_replacements;
    /// By kind, the tiles that accepted words took while they were on their way in a request.
    QHash<QString, qsizetype> m_taken;
    bool m_waitingResponse = false;
};
