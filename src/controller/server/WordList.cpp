/*
 * Reads a dictionary file into a finished WordList and answers whether a word is listed. read()
 * cuts the source into lines for a Reader, which files plain words at once in the trie, by their
 * capitals, and in the index. Other words go to the index and m_oddWords, and finish() adds them
 * to the trie once the lines are through. isWordValid() then weighs the trie and both odd sets
 * together.
 */
#include "controller/server/WordList.h"

#include "platform/ShippedFiles.h"
#include "platform/Tasks.h"

#include <QFile>

namespace {

constexpr qint64 CHUNK_BYTES = 256 * 1024;

/// Whether a word can be told from its upper-case form.
bool isPlain(const QString& word)
{
    // Fails for a word with a capital, and for "ß", whose upper case "SS" comes back as "ss".
    return word.toUpper().toLower() == word;
}

/// The capital of each plain letter of one or two bytes in UTF-8; 0 for any other.
std::array<char16_t, 0x800> makeCapitals()
{
    std::array<char16_t, 0x800> capitals{};
    for (std::size_t code = 0; code < capitals.size(); ++code) {
        const QString letter(QChar(static_cast<char16_t>(code)));
        if (isPlain(letter) && letter.toUpper().size() == 1)
            capitals[code] = letter.toUpper().front().unicode();
    }
    return capitals;
}

bool continuesLetter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

/// Fills a list line by line. Neighbours in a sorted list begin alike, so of each word only the
/// end in which it differs from the one before is decoded and filed.
class WordList::Reader {
public:
    explicit Reader(WordList& list)
        : m_list(list)
    {
    }

    void addLine(std::string_view line)
    {
        line.remove_prefix(std::min(line.find_first_not_of('\n'), line.size()));
        const std::string_view word = line.substr(0, line.find(','));
        if (!addPlain(word))
            addOdd(QString::fromUtf8(word.data(), std::ssize(word)));
    }

    void finish()
    {
        // Runs after the last line, when the trie holds the plain words. For "Polish" alone,
        // POLISH goes into the trie and m_oddEntries; had "polish" been listed too, its entry
        // would be found and stay valid.
        for (const QString& word : std::as_const(m_list.m_oddWords)) {
            if (!m_list.m_trie.searchWord(word)) {
                m_list.m_oddEntries.insert(word.toUpper());
                m_list.m_trie.insertWord(word);
            }
        }
    }

private:
    /// The place reached after some letters of the word before.
    struct Step {
        std::size_t bytes = 0;
        WordTrie::Node node = WordTrie::root;
    };

    bool addPlain(std::string_view word)
    {
        const auto sharedBytes =
            static_cast<std::size_t>(std::ranges::mismatch(word, m_previous).in1 - word.begin());
        // Drops letters shared only in part: "é" (C3 A9) after "è" (C3 A8) has one byte in common
        // but no letter. The root, at 0 bytes, stays.
        while (m_path.back().bytes > sharedBytes)
            m_path.pop_back();
        const std::size_t shared = m_path.size() - 1;
        m_letters.resize(shared);
        // The whole rest is decoded before the trie grows, so a word that turns out odd leaves no
        // nodes behind. After "cat", "car" keeps two letters and decodes only "r".
        if (!decode(word.substr(m_path.back().bytes)))
            return false;

        for (std::size_t i = shared; i < m_letters.size(); ++i) {
            const Step last = m_path.back();
            m_path.push_back({last.bytes + (m_letters[i] < 0x80 ? 1 : 2),
                              m_list.m_trie.extend(last.node, m_capitals[m_letters[i]])});
        }
        if (!word.empty())
            m_list.m_trie.markLeaf(m_path.back().node);
        m_list.m_index.append(word, m_letters, static_cast<qsizetype>(shared));
        m_previous = word;
        return true;
    }

    /// False at the first letter that is not plain.
    bool decode(std::string_view bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            char16_t letter = static_cast<unsigned char>(bytes[i]);
            if (letter >= 0x80) {
                // C2 to DF lead the two-byte letters, which end at 7FF and so fit the table. C3 A9
                // gives C0 | 29 = E9, the letter é.
                if (letter < 0xC2 || letter > 0xDF || ++i == bytes.size()
                    || !continuesLetter(bytes[i]))
                    return false;
                letter = (letter & 0x1F) << 6 | (bytes[i] & 0x3F);
            }
            if (m_capitals[letter] == 0)
                return false;
            m_letters += letter;
        }
        return true;
    }

    void addOdd(const QString& word)
    {
        const QString lower = word.toLower();
        m_list.m_index.append(lower.toStdString(), lower);
        m_list.m_oddWords.insert(word);
        // The index now ends with this word, so the next must not claim letters shared with an
        // older one. With no previous bytes, addPlain() starts again at the root.
        m_previous.clear();
    }

    WordList& m_list;
    const std::array<char16_t, 0x800> m_capitals = makeCapitals();
    std::string m_previous;
    std::u16string m_letters;
    std::vector<Step> m_path{1};
};

WordList::Shared WordList::read(QIODevice& source, const std::stop_token& stop)
try {
    if (!source.isReadable() || source.size() == 0)
        return nullptr;

    // Generous for the large lists, whose arrays would be costly to move.
    const auto list = std::make_shared<WordList>();
    list->m_index.reserve(source.size() + 1);
    list->m_trie.reserve(source.size() / 8);

    Reader reader(*list);
    std::string text;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(CHUNK_BYTES);
        if (chunk.isEmpty() || stop.stop_requested())
            return nullptr;
        text.append(chunk.constData(), chunk.size());
        std::size_t start = 0;
        for (std::size_t end = 0; (end = text.find("\r\n", start)) != text.npos; start = end + 2)
            reader.addLine(std::string_view(text).substr(start, end - start));
        // A line, or a CR LF, that the chunk cuts in two stays in the text until the next chunk
        // completes it.
        text.erase(0, start);
    }
    reader.addLine(text);
    reader.finish();
    return list;
} catch (const std::length_error&) {
    return nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

WordList::Shared WordList::read(const QString& path, const std::stop_token& stop)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? read(file, stop) : nullptr;
}

QString WordList::pathOf(const QString& lang)
{
    return ShippedFiles::current().path("dict/" + lang + ".txt");
}

void WordList::load(const QString& lang, QObject* owner, std::function<void(const Shared&)> done)
{
    const std::stop_source stop;
    // This copy shares its state with the token, so a read under way stops at its next chunk.
    QObject::connect(owner, &QObject::destroyed, [stop] { stop.request_stop(); });
    Tasks::current().run(
        [path = pathOf(lang), token = stop.get_token()] { return read(path, token); }, owner,
        std::move(done));
}

bool WordList::isWordValid(const QString& text) const
{
    const QString word = text.toLower();
    if (m_oddWords.contains(word))
        return true;
    // A trie entry may come only from an odd word: "strasse" finds the STRASSE of a listed
    // "straße", and m_oddEntries rejects it.
    return isPlain(word) && m_trie.searchWord(word) && !m_oddEntries.contains(word.toUpper());
}
