#pragma once

#include "model/LetterVO.h"

#include <optional>

/// The tiles still to be drawn. A swapped-out tile joins the end.
class Bag {
public:
    /// Jokers count as consonants.
    enum class Kind { Any, Vowel, Consonant, NoJoker };

    static Kind kindOf(bool isVowel) { return isVowel ? Kind::Vowel : Kind::Consonant; }

    Bag() = default;
    explicit Bag(Letters tiles)
        : m_tiles(std::move(tiles))
    {
    }

    const Letters& tiles() const { return m_tiles; }
    int getNumLetters(Kind kind = Kind::Any) const;

    /// A random tile of that kind, if there is one.
    std::optional<LetterVO> pullLetter(Kind kind = Kind::Any);
    /// As many of `numLetters` as there are.
    Letters pullNLetters(int numLetters, Kind kind);

    /// Draws before it puts back, so the same tile never returns, unless there is no other.
    LetterVO swapLetter(const LetterVO& offered, Kind kind);

private:
    Letters m_tiles;
};
