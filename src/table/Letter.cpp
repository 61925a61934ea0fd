/*
 * Converts between letter data and a tile; the data's square is not copied in, so it stays (-1,
 * -1) until the board places the tile.
 */
#include "table/Letter.h"

Letter::Letter(const LetterVO& letter, bool swapped)
{
    setCharacter(letter.character);
    setPoints(letter.points);
    setIsVowel(letter.isVowel);
    setSwapped(swapped);
}

LetterVO Letter::toLetterVO() const
{
    return {character(), points(), isVowel(), currentBoardIndexes().x(), currentBoardIndexes().y()};
}

void Letter::startGlow(Glow glow)
{
    setGlow(glow);
    m_glowTimers.after(GLOW_TIME, [this] { setGlow(Normal); });
}
