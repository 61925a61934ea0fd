/*
 * Keeps the bonus squares still in force and scores words on them. Scoring and clearing read the
 * same grid, so a word must be scored before clearBonusses is called for it. From then on its
 * squares count as plain ones for later words.
 */
#include "controller/server/BonusMatrix.h"

BonusMatrix::BonusMatrix()
{
    constexpr Bonus no = Bonus::None;
    constexpr Bonus L2 = Bonus::LetterBy2;
    constexpr Bonus L3 = Bonus::LetterBy3;
    constexpr Bonus W2 = Bonus::WordBy2;
    constexpr Bonus W3 = Bonus::WordBy3;

    // The top left quarter, up to the middle lines. The others mirror it.
    // clang-format off
    constexpr Bonus quarter[8][8] = {
        {W3, no, no, L2, no, no, no, W3},
        {no, W2, no, no, no, L3, no, no},
        {no, no, W2, no, no, no, L2, no},
        {L2, no, no, W2, no, no, no, L2},
        {no, no, no, no, W2, no, no, no},
        {no, L3, no, no, no, L3, no, no},
        {no, no, L2, no, no, no, L2, no},
        {W3, no, no, L2, no, no, no, W2},
    };
    // clang-format on
    const auto mirrored = [](int index) { return std::min(index, BOARD_SIZE - 1 - index); };
    // On a board of 15, index 14 mirrors to 0 and 8 to 6, while 7 is its own mirror. The quarter
    // is written row by row, so y comes first there, but x comes first in the grid.
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y)
            m_bonuses[x][y] = quarter[mirrored(y)][mirrored(x)];
    }
}

BonusMatrix::Bonus BonusMatrix::getBonusAt(int xIndex, int yIndex) const
{
    return isValidPosition(xIndex, yIndex) ? m_bonuses[xIndex][yIndex] : Bonus::None;
}

void BonusMatrix::clearBonusAt(int xIndex, int yIndex)
{
    if (isValidPosition(xIndex, yIndex))
        m_bonuses[xIndex][yIndex] = Bonus::None;
}

// Letter bonuses apply before word bonuses. Tiles of 1, 3 and 1 points, with the 3 on LetterBy2
// and the last on WordBy2, give (1 + 6 + 1) * 2 = 16.
int BonusMatrix::getPointsForWord(const Letters& word) const
{
    int sum = 0;
    for (const LetterVO& tile : word)
        sum += getLetterPoints(tile);
    return sum * getWordMultiplier(word);
}

void BonusMatrix::clearBonusses(const Letters& word)
{
    for (const LetterVO& tile : word)
        clearBonusAt(tile.xIndex, tile.yIndex);
}

int BonusMatrix::getLetterPoints(const LetterVO& tile) const
{
    const Bonus bonus = getBonusAt(tile.xIndex, tile.yIndex);
    return tile.points * (bonus == Bonus::LetterBy3 ? 3 : bonus == Bonus::LetterBy2 ? 2 : 1);
}

int BonusMatrix::getWordMultiplier(const Letters& word) const
{
    int multiplier = 1;
    for (const LetterVO& tile : word) {
        const Bonus bonus = getBonusAt(tile.xIndex, tile.yIndex);
        // Word bonuses multiply each other: two WordBy3 squares under one word make 9.
        multiplier *= bonus == Bonus::WordBy3 ? 3 : bonus == Bonus::WordBy2 ? 2 : 1;
    }
    return multiplier;
}
