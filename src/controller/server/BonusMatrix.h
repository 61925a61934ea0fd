#pragma once

#include "solver/newai/Squares.h"

/// The bonus squares that are not used up yet.
class BonusMatrix {
public:
    enum class Bonus : quint8 { None, LetterBy2, LetterBy3, WordBy2, WordBy3 };

    /// The layout of a new game.
    BonusMatrix();

    /// None outside the board.
    Bonus getBonusAt(int xIndex, int yIndex) const;
    const Grid<Bonus>& getMatrix() const { return m_bonuses; }
    /// Takes the grid over as the whole of the bonus squares.
    void setMatrix(const Grid<Bonus>& bonuses) { m_bonuses = bonuses; }

    int getPointsForWord(const Letters& word) const;
    /// Uses up the bonuses under the word's letters.
    void clearBonusses(const Letters& word);

private:
    void clearBonusAt(int xIndex, int yIndex);
    int getLetterPoints(const LetterVO& tile) const;
    int getWordMultiplier(const Letters& word) const;

    Grid<Bonus> m_bonuses{};
};
