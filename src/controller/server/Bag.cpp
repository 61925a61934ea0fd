/*
 * Draws random tiles from those left, of any kind or of one kind only. Every draw goes through
 * pullLetter, which removes the tile, so the bag only shrinks, except that a swap puts one tile
 * back for the one it takes.
 */
#include "controller/server/Bag.h"

#include "utils/Utils.h"

namespace {

bool isOfKind(const LetterVO& tile, Bag::Kind kind)
{
    switch (kind) {
    case Bag::Kind::Vowel:
        return tile.isVowel;
    case Bag::Kind::Consonant:
        return !tile.isVowel;
    case Bag::Kind::NoJoker:
        return !tile.isJoker();
    case Bag::Kind::Any:
        break;
    }
    return true;
}

} // namespace

int Bag::getNumLetters(Kind kind) const
{
    return static_cast<int>(
        std::ranges::count_if(m_tiles, [=](const LetterVO& tile) { return isOfKind(tile, kind); }));
}

std::optional<LetterVO> Bag::pullLetter(Kind kind)
{
    const int candidates = getNumLetters(kind);
    if (candidates == 0)
        return std::nullopt;
    // Skips that many fitting tiles, and tiles of other kinds do not count. For a vowel from
    // vowel, consonant, vowel with skip 1, place 0 uses up the skip, place 1 does not fit, and
    // place 2 is taken.
    int skip = Utils::randRange(0, candidates - 1);
    qsizetype place = 0;
    while (!isOfKind(m_tiles.at(place), kind) || skip-- > 0)
        ++place;
    return m_tiles.takeAt(place);
}

Letters Bag::pullNLetters(int numLetters, Kind kind)
{
    Letters drawn;
    while (drawn.size() < numLetters) {
        const std::optional<LetterVO> tile = pullLetter(kind);
        if (!tile)
            break;
        drawn.append(*tile);
    }
    return drawn;
}

LetterVO Bag::swapLetter(const LetterVO& offered, Kind kind)
{
    const std::optional<LetterVO> drawn = pullLetter(kind);
    if (drawn)
        m_tiles.append(offered);
    return drawn.value_or(offered);
}
