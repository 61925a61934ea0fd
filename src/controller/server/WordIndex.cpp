/*
 * Finds words by their beginning or by a piece inside them, without scanning the whole list. The
 * words lie in one UTF-8 text, each after a separator, and are grouped in blocks. Each block keeps
 * a small table of marks for the runs of one to three letters in its words. A search makes the
 * same marks from its own text, skips blocks that lack one of them and scans the rest.
 */
#include "controller/server/WordIndex.h"

namespace {

constexpr std::size_t WORDS_PER_BLOCK = 48;

/// Looks out for the needle's last byte, since every other byte of Cyrillic is like its first.
std::size_t findIn(std::string_view text, std::string_view needle, std::size_t from)
{
    // The last byte cannot stand before `from + back`, so `last - back` never falls below `from`.
    const std::size_t back = needle.size() - 1;
    for (auto last = text.find(needle.back(), from + back); last != text.npos;
         last = text.find(needle.back(), last + 1)) {
        if (text.substr(last - back).starts_with(needle))
            return last - back;
    }
    return text.npos;
}

// A set mark may come from another run, so a match only means that the block is worth scanning; a
// missing mark rules it out.
bool holdsAll(quint64 marks, quint64 needed)
{
    return (marks & needed) == needed;
}

} // namespace

void WordIndex::append(std::string_view word, QStringView letters, qsizetype shared)
{
    // Words 0, 48 and 96 open blocks. A new table is empty, so the letters shared with the word
    // before must be marked again.
    if (m_words++ % WORDS_PER_BLOCK == 0) {
        m_blocks.push_back({m_text.size()});
        shared = 0;
    }
    addRuns(m_blocks.back().runs, letters, shared, true);
    m_text += SEPARATOR;
    m_text += word;
}

QStringList WordIndex::beginningWith(const QString& text, int limit) const
{
    return find(text, true, limit);
}

QStringList WordIndex::holdingInside(const QString& text, int limit) const
{
    // `findIn` needs at least one byte to look for.
    return text.isEmpty() ? QStringList() : find(text, false, limit);
}

/// Adds the runs that end at `from` or later. A word's separator counts as a letter.
void WordIndex::addRuns(Runs& runs, QStringView letters, qsizetype from, bool isWordStart)
{
    for (qsizetype last = from; last < letters.size(); ++last) {
        quint32 hash = 0;
        // For "cat" at a word's start this marks c, a, t, ca, at and cat, and also c and ca with
        // the separator before them.
        for (qsizetype i = last; i > last - 3 && i >= (isWordStart ? -1 : 0); --i) {
            hash = (hash ^ (i < 0 ? SEPARATOR : letters[i].unicode())) * 0x9E3779B1U;
            // Two marks each, so that hardly any run hides behind a common one.
            runs[hash >> 28] |= 1ULL << (hash >> 22 & 63) | 1ULL << (hash >> 16 & 63);
        }
    }
}

QStringList WordIndex::find(const QString& text, bool atBeginning, int limit) const
{
    // A separator in the text could match across two words.
    if (text.contains(SEPARATOR) || !text.isValidUtf16())
        return {};
    Runs needed{};
    addRuns(needed, text, 0, atBeginning);
    const std::string bytes = text.toStdString();
    const std::string needle = atBeginning ? SEPARATOR + bytes : bytes;

    QStringList found;
    for (std::size_t i = 0; i < m_blocks.size() && found.size() < limit; ++i) {
        if (!std::ranges::equal(m_blocks[i].runs, needed, holdsAll))
            continue;
        const std::size_t end = i + 1 < m_blocks.size() ? m_blocks[i + 1].start : m_text.size();
        const std::string_view block(m_text.data() + m_blocks[i].start, m_text.data() + end);

        for (auto hit = findIn(block, needle, 0); hit != block.npos && found.size() < limit;) {
            const std::size_t wordStart = block.rfind(SEPARATOR, hit) + 1;
            const std::size_t wordEnd = std::min(block.find(SEPARATOR, wordStart), block.size());
            // Words that start with the text are left to `beginningWith`.
            if (atBeginning || hit > wordStart)
                found.append(QString::fromUtf8(block.data() + wordStart, wordEnd - wordStart));
            // Going on from the word's end lists a word once, however often it holds the text.
            hit = findIn(block, needle, wordEnd);
        }
    }
    return found;
}
