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
    void setBonusAt(int xIndex, int yIndex, Bonus bonus);

    int getPointsForWord(const Letters& word) const;
    void clearBonusses(const Letters& word);

private:
    int getLetterPoints(const LetterVO& tile) const;
    int getWordMultiplier(const Letters& word) const;

    Grid<Bonus> m_bonuses{};
};
