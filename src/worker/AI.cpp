/*
 * Finds word placements by trying the working list at every offset of the rows and columns that
 * have tiles on or beside them. An empty centre is handled first, with words from the rack alone.
 * The lines then run from fullest to emptiest, and the first sparse one narrows the working list
 * for the rest of the search. Results gather in a member, which is why a solver serves a single
 * search.
 */
#include "worker/AI.h"

namespace {

constexpr int FIRST_MOVE_COLUMN = BOARD_CENTRE - 1;
/// A line with fewer tiles is searched only for the words that the rack alone can spell.
constexpr int CROWDED_LINE = 6;

// Strikes each used letter from its own copy, so repeats count: "baa" spells "aab", but "ab" does
// not.
bool composedOf(const QString& word, QString letters)
{
    for (const QChar letter : word) {
        const qsizetype place = letters.indexOf(letter);
        if (place < 0)
            return false;
        letters.remove(place, 1);
    }
    return true;
}

} // namespace

AI::AI(const QStringList& dict, const Matrix& matrix, const QString& myLetters)
    : m_matrix(matrix)
    , m_rack(myLetters.toLower())
{
    setWorkingList(dict);
}

QList<Placement> AI::calculateResults(const std::stop_token& stop)
{
    QStringList fromRack = m_words;
    fromRack.removeIf([this](const QString& word) { return !composedOf(word, m_rack); });

    if (!m_matrix.getLetterAt(BOARD_CENTRE, BOARD_CENTRE)) {
        for (const QString& word : std::as_const(fromRack)) {
            const qsizetype end = FIRST_MOVE_COLUMN + word.size();
            // The word starts one square before the centre, so a single letter would fall short of
            // it; two letters are the least that cover it.
            if (end > BOARD_CENTRE && end <= BOARD_SIZE)
                m_results.append({BOARD_CENTRE, FIRST_MOVE_COLUMN, word, true});
        }
    }

    std::vector<CrossCheck> queue;
    for (int i = 0; i < BOARD_SIZE; ++i) {
        queue.emplace_back(m_matrix, i, false);
        queue.emplace_back(m_matrix, i, true);
    }
    std::erase_if(queue, std::mem_fn(&CrossCheck::isBare));
    std::ranges::stable_sort(queue, std::greater(), &CrossCheck::tiles);

    for (const CrossCheck& line : queue) {
        // The sizes differ only until the swap, so it happens at most once, and the sort ensures
        // that no crowded line comes after it.
        if (line.tiles() < CROWDED_LINE && m_words.size() > fromRack.size())
            setWorkingList(fromRack);
        dictionaryRun(line, stop);
    }
    std::ranges::stable_sort(m_results, std::greater(),
                             [](const Placement& result) { return result.word.size(); });
    return m_results;
}

void AI::setWorkingList(const QStringList& words)
{
    m_words = words;
    m_wordSet = QSet(words.begin(), words.end());
}

void AI::dictionaryRun(const CrossCheck& line, const std::stop_token& stop)
{
    for (const QString& word : std::as_const(m_words)) {
        if (stop.stop_requested())
            return;
        for (int offset = 0; offset + word.size() <= BOARD_SIZE; ++offset) {
            if (!fits(word, offset, line.codeword()) || !line.crossCheck(word, offset, m_wordSet))
                continue;
            m_results.append(line.isRow() ? Placement{line.index(), offset, word, true}
                                          : Placement{offset, line.index(), word, false});
        }
    }
}

/// The word agrees with the line's tiles, has none at either end, and the rack supplies the rest.
bool AI::fits(const QString& word, int offset, const QString& codeword) const
{
    const auto holdsTile = [&](qsizetype place) {
        return place >= 0 && place < BOARD_SIZE && codeword[place] != CrossCheck::BLANK;
    };
    // A tile touching either end would make the word on the board longer than the one tested.
    if (holdsTile(offset - 1) || holdsTile(offset + word.size()))
        return false;

    QString letters = m_rack;
    for (int i = 0; i < word.size(); ++i) {
        if (!holdsTile(offset + i))
            continue;
        if (codeword[offset + i] != word[i])
            return false;
        // Tiles on the line are lent to the rack: rack "at" with a "c" on the board spells "cat".
        letters += word[i];
    }
    return composedOf(word, letters);
}
