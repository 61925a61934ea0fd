/*
 * Checks how a word list is read from text and searched. One test feeds in a small list full of
 * irregular lines, one compares a real list with a plain split of its file, and one covers the
 * cases that give no list at all. The first two share a slow but simple search, which serves as
 * the measure for the index.
 */
#include "controller/server/WordList.h"

#include "support/Support.h"

#include <QBuffer>
#include <QFile>

namespace {

using WordListTest = PlatformTest;

WordList::Shared parse(QByteArray text)
{
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    return WordList::read(source);
}

/// Compares both searches with a plain walk over `entries`.
void expectSearchFinds(const WordList& list, const QStringList& entries, const QString& text)
{
    QStringList beginning;
    QStringList inside;
    for (const QString& entry : entries) {
        // Only the first place counts, so an entry that begins with the text and holds it again
        // later is listed once, under the beginnings.
        if (const qsizetype place = entry.indexOf(text); place >= 0 || text.isEmpty())
            (place > 0 ? inside : beginning).append(entry);
    }
    EXPECT_EQ(list.index().beginningWith(text, 20), beginning.mid(0, 20)) << qPrintable(text);
    EXPECT_EQ(list.index().holdingInside(text, 20), inside.mid(0, 20)) << qPrintable(text);
}

TEST_F(WordListTest, ReadsAnUntidyList)
{
    const auto list =
        parse("zoo\r\ncats,a note,more\r\n\n\ncat\r\nParis\r\nRose\r\nrose\r\n lead\r\n"
              "zoo\r\nbär\r\nbäs\r\nstraße\r\nmasse\r\nяма\r\nab\ncd\r\n\xff\xd1\r\nlast");
    // Words are asked for in capitals though the list holds small letters. ROSE counts because of
    // the line "rose", not because of "Rose".
    for (const char* word :
         {"ZOO", "CAT", "CATS", "ROSE", " LEAD", "BÄR", "BÄS", "straße", "ЯМА", "LAST"})
        EXPECT_TRUE(list->isWordValid(word)) << word;
    for (const char* word :
         {"", "CA", "PARIS", "LEAD", "BAR", "STRASSE", "maße", "AB", "CD", "a note"})
        EXPECT_FALSE(list->isWordValid(word)) << word;
    // The trie is more lenient than isWordValid: it finds PARIS and STRASSE, which were both
    // refused above.
    EXPECT_TRUE(list->trie().searchWord("PARIS"));
    EXPECT_TRUE(list->trie().searchWord("STRASSE"));
    EXPECT_TRUE(list->trie().searchPrefix("ca"));
    EXPECT_FALSE(list->trie().searchPrefix(""));

    // What the index is expected to hold: small letters, nothing after a comma, repeats kept, and
    // "ab\ncd" as one entry because only \r\n ends a line.
    const QStringList entries{"zoo", "cats", "cat",    "paris", "rose", "rose",   " lead", "zoo",
                              "bär", "bäs",  "straße", "masse", "яма",  "ab\ncd", "last"};
    // "o,c" and "oc" would match only across the border between "zoo" and "cats", and "note" only
    // in the text after a comma.
    for (const char* text :
         {"zo", "o", "a", "ris", "se", "ä", "ß", "ма", "cd", "o,c", "oc", "note"})
        expectSearchFinds(*list, entries, text);
}

TEST_F(WordListTest, AgreesWithAPlainReadingOfARealList)
{
    QFile file(WordList::pathOf("de"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList entries = QString::fromUtf8(file.readAll()).split("\r\n");
    const auto list = WordList::read(file.fileName());
    // The last piece of the split, which follows the final line break, is no entry. The draw below
    // stops at size - 2 for the same reason.
    const QSet<QString> listed(entries.begin(), entries.end() - 1);

    for (const QString& word : listed)
        ASSERT_TRUE(list->isWordValid(word.toUpper())) << qPrintable(word);
    for (int i = 0; i < 40; ++i) {
        const QString& word = entries[random.between(0, static_cast<int>(entries.size()) - 2)];
        // Even rounds cut from the start and odd ones from the third letter: i = 9 takes 1 + 9 % 7
        // = 3 letters from index 2.
        const QString part = word.mid(i % 2 * 2, 1 + i % 7);
        EXPECT_EQ(list->isWordValid(part), listed.contains(part)) << qPrintable(part);
        expectSearchFinds(*list, entries, part);
    }
}

TEST_F(WordListTest, GivesNothingForAnEmptyOrMissingFileOrWhenStopped)
{
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(WordList::read(WordList::pathOf("xx")));
    const std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(WordList::read(WordList::pathOf("en"), stop.get_token()));
}

} // namespace
