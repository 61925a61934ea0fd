#pragma once

#include "model/LetterVO.h"

#include <optional>

/// One row of a letter set.
struct ServerLetterVO {
    /// Empty in the jokers' row.
    QString character;
    int points = 0;
    /// How many such tiles the set has.
    int repeat = 0;
    bool isVowel = false;
};

/// The tiles of one game language.
class LetterSet {
public:
    /// By lower-case code. An unknown language has an empty set.
    static const LetterSet& of(const QString& lang);

    bool isEmpty() const { return m_rows.isEmpty(); }

    /// One tile of each letter, the joker last.
    Letters alphabet() const;
    /// Every tile, in the same order.
    Letters tiles() const;

    /// The tile of that upper-case letter. A joker is no letter.
    std::optional<LetterVO> letter(const QString& character) const;

    /// The true form of a tile described from outside, of which only the letter, the square and
    /// whether it is a joker are believed. Nothing if the set lacks the letter.
    std::optional<LetterVO> boardTile(const LetterVO& claimed) const;

private:
    LetterSet() = default;
    LetterSet(const QString& rows, const QString& vowels);

    QList<ServerLetterVO> m_rows;
};
