#include "services/web/WordNet.h"

#include <QRegularExpression>

namespace {

// A description has to fit into a pop-up on a phone.
constexpr qsizetype MOST_MEANINGS = 2;
constexpr qsizetype MOST_LINES = 4;

/// A line of a data file is: offset, file, type, a hexadecimal count, that many words with a number
/// each, pointers, and behind a bar the definition and quoted examples.
QString definitionOf(const QByteArray& lemma, const QByteArray& line)
{
    const QByteArrayList fields = line.split(' ');
    const int words = fields.value(3).toInt(nullptr, 16);
    for (int i = 0; i < words; ++i) {
        // Names and symbols have capitals here, and are not what was played.
        if (fields.value(4 + 2 * i).split('(').first() == lemma) {
            static const QRegularExpression definition(R"(\| (.*?)\s*([;:]\s*"|;?\s*$))");
            return definition.match(QString::fromLatin1(line)).captured(1);
        }
    }
    return {};
}

} // namespace

void WordNet::MappedFile::open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    if (const uchar* bytes = m_file.map(0, m_file.size()))
        m_text = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), m_file.size());
}

QByteArray WordNet::MappedFile::lineAt(qsizetype offset) const
{
    const qsizetype end = m_text.indexOf('\n', offset);
    return m_text.mid(offset, end < 0 ? -1 : end - offset);
}

QByteArrayList WordNet::MappedFile::find(const QByteArray& key) const
{
    qsizetype low = 0;
    qsizetype high = m_text.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        const qsizetype start = middle == 0 ? 0 : m_text.lastIndexOf('\n', middle - 1) + 1;
        const QByteArray line = lineAt(start);
        const QByteArray first = line.left(line.indexOf(' '));
        if (first == key)
            return line.trimmed().split(' ');
        if (first < key)
            low = start + line.size() + 1;
        else
            high = start;
    }
    return {};
}

QByteArrayList WordNet::PartOfSpeech::baseFormsOf(const QByteArray& word) const
{
    if (const QByteArrayList irregular = exceptions.find(word); !irregular.isEmpty())
        return irregular.first() == irregular.last() ? irregular.first(1) : irregular;

    // "boss" is no plural, nor is "as".
    if (word.size() > 2 && !word.endsWith("ss")) {
        for (const auto& [ending, replacement] : endings) {
            if (!word.endsWith(ending))
                continue;
            const QByteArray base = word.chopped(ending.size()) + replacement;
            if (base.size() > 1 && !meaningsOf(base, index.find(base)).isEmpty())
                return {word, base};
        }
    }
    return {word};
}

/// A line of an index is: lemma, type, a count of meanings, pointers, how many of the meanings were
/// met in real texts, and the meanings' offsets, the commonest first.
QStringList WordNet::PartOfSpeech::meaningsOf(const QByteArray& lemma,
                                              const QByteArrayList& indexFields) const
{
    QStringList meanings;
    for (const QByteArray& offset :
         indexFields.mid(indexFields.size() - indexFields.value(2).toInt())) {
        const QString definition = definitionOf(lemma, data.lineAt(offset.toLongLong()));
        if (!definition.isEmpty())
            meanings.append(
                QString("%1 (%2): %3").arg(QString::fromLatin1(lemma), name, definition));
        if (meanings.size() == MOST_MEANINGS)
            break;
    }
    return meanings;
}

WordNet::WordNet(const QString& folder)
    // clang-format off
    : m_parts{{
        {"noun", {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"},
                  {"shes", "sh"}, {"men", "man"}, {"ies", "y"}}},
        {"verb", {{"s", ""}, {"ies", "y"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"},
                  {"ing", ""}}},
        {"adj", {{"er", "e"}, {"est", "e"}, {"er", ""}, {"est", ""}}},
        {"adv", {}},
    }}
// clang-format on
{
    for (PartOfSpeech& part : m_parts) {
        part.index.open(folder + "/index." + part.name);
        part.data.open(folder + "/data." + part.name);
        part.exceptions.open(folder + '/' + part.name + ".exc");
    }
}

bool WordNet::isAvailable() const
{
    return std::ranges::none_of(m_parts, [](const PartOfSpeech& part) {
        return part.index.isEmpty() || part.data.isEmpty();
    });
}

QString WordNet::describe(const QString& word) const
{
    static const QRegularExpression letters(R"(\A[A-Za-z]{1,40}\z)");
    if (!letters.match(word).hasMatch())
        return {};

    // Each reading of the word, the one that real texts use most first.
    std::multimap<int, QStringList, std::greater<>> readings;
    for (const PartOfSpeech& part : m_parts) {
        for (const QByteArray& lemma : part.baseFormsOf(word.toLower().toLatin1())) {
            const QByteArrayList fields = part.index.find(lemma);
            const int use = fields.value(fields.size() - fields.value(2).toInt() - 1).toInt();
            if (const QStringList meanings = part.meaningsOf(lemma, fields); !meanings.isEmpty())
                readings.emplace(use, meanings);
        }
    }

    // Every reading gets a line before any gets a second.
    qsizetype spare = MOST_LINES - std::ssize(readings);
    QStringList lines;
    for (const auto& [use, meanings] : readings) {
        const QStringList shown = meanings.mid(0, 1 + std::max<qsizetype>(spare, 0));
        spare -= shown.size() - 1;
        lines += shown;
    }
    return lines.mid(0, MOST_LINES).join('\n');
}
