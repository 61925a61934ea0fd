/*
 * Finds a robot's move by walking the word trie depth first with the tiles it holds. The first
 * move uses the hand alone; later ones repeat the search for each useful anchor, with the anchor's
 * tile added to the hand. extend() lengthens a stem by each fitting tile and lets judge() compare
 * the result with m_best, which in turn prunes later branches. The tiles, the anchor and m_text
 * are shared by the whole recursion.
 */
#include "solver/newai/AI2.h"

#include "utils/Utils.h"

#include <bit>

namespace {

constexpr int LONG_WORD_BONUS = 50;
/// Tiles from the hand that make a word a long one.
constexpr int LONG_WORD_TILES = 7;

// Hard allows 21 letters, a full hand plus the anchor's tile.
int vocabularyLength(int level)
{
    return level == AI2::Hard ? AI2::MAX_HAND + 1 : level == AI2::Medium ? 8 : 5;
}

/// Whether every word that fits `later` fits `earlier` too, and is worth as much there.
bool covers(const Anchor& earlier, const Anchor& later)
{
    return earlier.anchorTile.letter == later.anchorTile.letter
           && earlier.anchorTile.points >= later.anchorTile.points
           && earlier.prefixCap >= later.prefixCap && earlier.postfixCap >= later.postfixCap;
}

} // namespace

AI2::AI2(const WordTrie& dict, const Squares& squares, const Letters& myLetters, int level)
    : m_dict(dict)
    , m_squares(squares)
    , m_maxLength(vocabularyLength(level))
    , m_isEasy(level == Easy)
{
    for (const LetterVO& letter : myLetters.mid(0, MAX_HAND)) {
        if (letter.isJoker())
            continue;
        HandTile tile{{letter.character.front().unicode(), letter.points}};
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            // In the hand A, B, A the third tile gets bit 0 as its twin, so extend() uses it only
            // after the first.
            if (m_tiles[i].letter == tile.letter && m_tiles[i].points == tile.points)
                tile.twins |= 1U << i;
        }
        m_tiles.push_back(tile);
    }
}

std::optional<AIResult> AI2::calculateResults()
{
    const int easyRobotResultLength = Utils::randRange(3, 5);
    const bool isFirstMove = !m_squares[BOARD_CENTRE][BOARD_CENTRE];
    m_maxLengthOfBetterWord = m_isEasy && !isFirstMove ? easyRobotResultLength : m_maxLength;
    m_best.reset();

    if (isFirstMove)
        searchAllTiles();
    else
        searchAnchors();
    return m_best;
}

void AI2::searchAnchors()
{
    const QList<Anchor> anchors = findAnchors(m_squares);
    for (auto anchor = anchors.begin(); anchor != anchors.end(); ++anchor) {
        // Covering is transitive, so this holds even when the earlier anchor was itself skipped.
        if (std::any_of(anchors.begin(), anchor,
                        [&](const Anchor& earlier) { return covers(earlier, *anchor); }))
            continue;
        m_anchor = &*anchor;
        // Must come last: the hand's tiles keep their bits, and judge() finds the anchor's tile at
        // the top one.
        m_tiles.push_back({anchor->anchorTile});
        searchAllTiles();
        m_tiles.pop_back();
    }
    m_anchor = nullptr;
}

void AI2::searchAllTiles()
{
    // Three tiles give 0b111. At most 21 are held, which fits the mask.
    Stem empty{.unused = (1U << m_tiles.size()) - 1};
    m_tilesByLetter = {};
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        empty.unusedValue += m_tiles[i].points;
        // 'A' (65) goes to slot 1 along with any letter a multiple of 64 away, so extend()
        // compares the letters again.
        m_tilesByLetter[m_tiles[i].letter % m_tilesByLetter.size()] |= 1U << i;
    }
    extend(empty);
}

void AI2::extend(const Stem& stem)
{
    const int longest = longestFrom(stem);
    // The bound supposes that every unused tile is added. With 6 points in the stem, 9 unused and
    // no bonus in reach, it is 15, and the branch ends if the best word already has 15.
    if (stem.length >= longest || valueOf(stem.value + stem.unusedValue, longest) <= maxScore())
        return;

    // One walk over the node's children serves all tiles.
    std::array<WordTrie::Node, MAX_HAND + 1> next{};
    unsigned fitting = 0;
    for (auto child = m_dict.firstChild(stem.node); child != WordTrie::none;
         child = m_dict.nextSibling(child)) {
        const char16_t letter = m_dict.letter(child);
        const unsigned candidates = m_tilesByLetter[letter % m_tilesByLetter.size()];
        for (unsigned rest = candidates & stem.unused; rest != 0; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            if (m_tiles[i].letter == letter && !(m_tiles[i].twins & stem.unused)) {
                next[i] = child;
                fitting |= 1U << i;
            }
        }
    }

    // Taking the lowest bit first keeps hand order, which decides between equally good words.
    for (; fitting != 0; fitting &= fitting - 1) {
        const int i = std::countr_zero(fitting);
        const HandTile& tile = m_tiles[i];
        Stem longer{next[i],
                    stem.length + 1,
                    stem.value + tile.points,
                    stem.unused & ~(1U << i),
                    stem.unusedValue - tile.points,
                    stem.crossing};
        // Until the anchor's letter appears, the stem must fit before the anchor: with a prefixCap
        // of 2, the third letter has to be the anchor's.
        if (m_anchor && stem.crossing < 0) {
            if (tile.letter == m_anchor->anchorTile.letter)
                longer.crossing = stem.length;
            else if (longer.length > m_anchor->prefixCap)
                continue;
        }
        // Deeper calls write only to later places, so the text is still intact when judge() reads
        // it.
        m_text[stem.length] = tile.letter;
        extend(longer);
        // Runs after the extensions, so a longer word of equal value is kept instead of this one.
        judge(longer);
    }
}

void AI2::judge(const Stem& word)
{
    // The shift leaves just the top bit, which is set while the anchor's tile is unused.
    const bool lacksAnchor = m_anchor && word.unused >> (m_tiles.size() - 1);
    const int value = valueOf(word.value, word.length);
    // The length is checked again, since a word found deeper down may have lowered an easy robot's
    // limit.
    if (lacksAnchor || value <= maxScore() || !m_dict.isLeaf(word.node)
        || word.length > longestFrom(word))
        return;

    const QString text = QString::fromUtf16(m_text.data(), word.length);
    // Five letters begin at (14 - 5) / 2 = 4 and cover 4 to 8, with the centre, 7, in the middle.
    if (!m_anchor)
        m_best = {(2 * BOARD_CENTRE - word.length) / 2, BOARD_CENTRE, text, false, value};
    else if (m_anchor->across)
        m_best = {m_anchor->col - word.crossing, m_anchor->row, text, false, value};
    else
        m_best = {m_anchor->col, m_anchor->row - word.crossing, text, true, value};
}

int AI2::longestFrom(const Stem& stem) const
{
    const int known = m_best ? m_maxLengthOfBetterWord : m_maxLength;
    if (!m_anchor)
        return known;
    // Caps of 3 and 2 allow 6 letters at first; once the crossing is at place 1, only 4.
    const int before = stem.crossing < 0 ? m_anchor->prefixCap : stem.crossing;
    return std::min(known, before + 1 + m_anchor->postfixCap);
}

int AI2::valueOf(int points, int length) const
{
    // The anchor's tile is not from the hand, so a word across it needs 8 letters for the bonus.
    const int fromHand = m_anchor ? length - 1 : length;
    return points + (fromHand >= LONG_WORD_TILES ? LONG_WORD_BONUS : 0);
}
