#include "controller/server/WordIndex.h"

#include <QByteArrayMatcher>

namespace {

constexpr std::size_t WORDS_PER_BLOCK = 48;

} // namespace

void WordIndex::append(std::string_view word, QStringView letters, qsizetype shared)
{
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
    return text.isEmpty() ? QStringList() : find(text, false, limit);
}

/// Adds the runs that end at `from` or later. A word's separator counts as a letter.
void WordIndex::addRuns(Runs& runs, QStringView letters, qsizetype from, bool isWordStart)
{
    for (qsizetype last = from; last < letters.size(); ++last) {
        quint32 hash = 0;
        for (qsizetype i = last; i > last - 3 && i >= (isWordStart ? -1 : 0); --i) {
            hash = (hash ^ (i < 0 ? SEPARATOR : letters[i].unicode())) * 0x9E3779B1U;
            runs[(hash >> 22) % runs.size()] = true;
        }
    }
}

QStringList WordIndex::find(const QString& text, bool atBeginning, int limit) const
{
    if (text.contains(SEPARATOR) || !text.isValidUtf16())
        return {};
    Runs needed;
    addRuns(needed, text, 0, atBeginning);
    const std::string bytes = text.toStdString();
    const std::string needle = atBeginning ? SEPARATOR + bytes : bytes;
    // A plain search stalls on Cyrillic, where every other byte begins like the needle.
    const QByteArrayMatcher matcher(needle.data(), std::ssize(needle));

    QStringList found;
    for (std::size_t i = 0; i < m_blocks.size() && found.size() < limit; ++i) {
        if ((m_blocks[i].runs & needed) != needed)
            continue;
        const std::size_t end = i + 1 < m_blocks.size() ? m_blocks[i + 1].start : m_text.size();
        const std::string_view block(m_text.data() + m_blocks[i].start, m_text.data() + end);

        for (qsizetype hit = matcher.indexIn(block); hit >= 0 && found.size() < limit;) {
            const std::size_t wordStart = block.rfind(SEPARATOR, hit) + 1;
            const std::size_t wordEnd = std::min(block.find(SEPARATOR, wordStart), block.size());
            if (atBeginning || std::cmp_greater(hit, wordStart))
                found.append(QString::fromUtf8(block.data() + wordStart, wordEnd - wordStart));
            hit = matcher.indexIn(block, static_cast<qsizetype>(wordEnd));
        }
    }
    return found;
}
