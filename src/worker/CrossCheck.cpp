/*
 * Reads one row or column of the board into a form that can be tested quickly against many words.
 * The constructor stores the line's letters and, for each empty square, the tiles adjoining it
 * from both sides; the tests afterwards need only these and the dictionary.
 */
#include "worker/CrossCheck.h"

CrossCheck::CrossCheck(const Matrix& matrix, int index, bool isRow)
    : m_index(index)
    , m_isRow(isRow)
{
    const auto letterAt = [&](int along, int across) {
        const LetterVO* tile =
            isRow ? matrix.getLetterAt(along, across) : matrix.getLetterAt(across, along);
        return tile ? tile->character.front().toLower() : BLANK;
    };
    for (int along = 0; along < BOARD_SIZE; ++along) {
        m_codeword += letterAt(along, index);
        // A square that already holds a tile forms no new word across, so its pattern stays empty.
        if (m_codeword.back() != BLANK)
            continue;
        for (int across = index - 1; letterAt(along, across) != BLANK; --across)
            m_patterns[along].before.prepend(letterAt(along, across));
        for (int across = index + 1; letterAt(along, across) != BLANK; ++across)
            m_patterns[along].after.append(letterAt(along, across));
    }
}

bool CrossCheck::isBare() const
{
    return tiles() == 0 && std::ranges::all_of(m_patterns, &CrossPattern::isEmpty);
}

bool CrossCheck::crossCheck(const QString& word, int offset, const QSet<QString>& dictionary) const
{
    int usedTiles = 0;
    bool touchesAcross = false;
    for (int i = 0; i < word.size(); ++i) {
        const CrossPattern& pattern = m_patterns[offset + i];
        if (word[i] == m_codeword[offset + i])
            ++usedTiles;
        if (pattern.isEmpty())
            continue;
        touchesAcross = true;
        if (!dictionary.contains((pattern.before + word[i] + pattern.after).toLower()))
            return false;
    }
    // Without contact across, the word must use a tile and also add one: "cat" over an existing
    // "cat" uses 3 of 3 and is refused.
    return touchesAcross || (usedTiles > 0 && usedTiles < word.size());
}
