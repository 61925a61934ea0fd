#include "controller/server/WordIndex.h"

namespace {

constexpr std::size_t WORDS_PER_BLOCK = 48;

} // namespace

void WordIndex::append(std::string_view word, QStringView letters, qsizetype shared)
{
    if (m_words++ % WORDS_PER_BLOCK == 0) {
        m_blocks.push_back({m_text.size()});
        shared = 0;
    }
    addPairs(m_blocks.back().pairs, shared > 0 ? letters[shared - 1] : QChar(SEPARATOR),
             letters.sliced(shared));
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

/// A letter also counts as a pair with nothing, which serves the search for a single letter.
void WordIndex::addPairs(Pairs& pairs, QChar before, QStringView letters)
{
    const auto bit = [&](QChar first, QChar second) {
        const quint32 mixed = (quint32{first.unicode()} << 16 | second.unicode()) * 0x9E3779B1U;
        return (mixed >> 23) % pairs.size();
    };
    for (const QChar letter : letters) {
        pairs[bit({}, letter)] = true;
        pairs[bit(std::exchange(before, letter), letter)] = true;
    }
}

QStringList WordIndex::find(const QString& text, bool atBeginning, int limit) const
{
    if (text.contains(SEPARATOR) || !text.isValidUtf16())
        return {};
    Pairs needed;
    addPairs(needed, atBeginning ? QChar(SEPARATOR) : QChar(), text);
    const std::string bytes = text.toStdString();
    const std::string needle = atBeginning ? SEPARATOR + bytes : bytes;

    QStringList found;
    for (std::size_t i = 0; i < m_blocks.size() && found.size() < limit; ++i) {
        if ((m_blocks[i].pairs & needed) != needed)
            continue;
        const std::size_t end = i + 1 < m_blocks.size() ? m_blocks[i + 1].start : m_text.size();
        const std::string_view block(m_text.data() + m_blocks[i].start, m_text.data() + end);

        for (auto hit = block.find(needle); hit != block.npos && found.size() < limit;) {
            const std::size_t wordStart = block.rfind(SEPARATOR, hit) + 1;
            const std::size_t wordEnd = std::min(block.find(SEPARATOR, wordStart), block.size());
            if (atBeginning || hit > wordStart)
                found.append(QString::fromUtf8(block.data() + wordStart, wordEnd - wordStart));
            hit = block.find(needle, wordEnd);
        }
    }
    return found;
}
