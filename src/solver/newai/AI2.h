#pragma once

#include "solver/newai/Anchor.h"
#include "solver/newai/WordTrie.h"

/// A word and where it begins. It includes the board tile that it crosses.
struct AIResult {
    int rowIndex = 0;
    int colIndex = 0;
    QString word;
    /// Along the row; else down the column.
    bool Hpos = false;
    /// What the finder thinks of it. It knows nothing of bonus squares.
    int pointsTotal = 0;

    bool operator==(const AIResult&) const = default;
};

/// The robots' move finder, for one search. It tries the orderings of the hand depth first, in
/// hand order, and of equally good words keeps the first. It skips only what cannot be better.
class AI2 {
public:
    enum Level { Easy, Medium, Hard };

    /// Tiles beyond this many are not looked at.
    static constexpr int MAX_HAND = 20;

    /// Jokers are left out of the search.
    AI2(const WordTrie& dict, const Squares& squares, const Letters& myLetters, int level);

    std::optional<AIResult> calculateResults();

private:
    struct HandTile : Tile {
        /// The earlier tiles of the hand that are just like this one, as bits.
        unsigned twins = 0;
    };

    /// The beginning of a word.
    struct Stem {
        WordTrie::Node node = WordTrie::root;
        int length = 0;
        int value = 0;
        /// The tiles not yet in it, as bits, and their points.
        unsigned unused = 0;
        int unusedValue = 0;
        /// Where the anchor's letter first stands in it; -1 while it does not.
        int crossing = -1;
    };

    void searchAnchors();
    void searchAllTiles();
    void extend(const Stem& stem);
    void judge(const Stem& word);
    int longestFrom(const Stem& stem) const;
    int valueOf(int points, int length) const;
    int maxScore() const { return m_best ? m_best->pointsTotal : 0; }

    const WordTrie& m_dict;
    const Squares& m_squares;
    /// The hand and, while an anchor is searched, the anchor's tile last.
    std::vector<HandTile> m_tiles;
    /// Those tiles as bits, by the low bits of their letters.
    std::array<unsigned, 64> m_tilesByLetter{};
    /// The level's vocabulary: the words of at most this many letters.
    int m_maxLength;
    bool m_isEasy;
    /// The same bound once a word has been found, which is where an easy robot holds back.
    int m_maxLengthOfBetterWord = 0;

    const Anchor* m_anchor = nullptr;
    std::array<char16_t, MAX_HAND + 1> m_text{};
    std::optional<AIResult> m_best;
};
