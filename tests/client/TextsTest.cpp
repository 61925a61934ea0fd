/*
 * Tests the lookup of texts by language and key, the translation files that are built in, the
 * parser of such files and the filling of placeholders. The current language is shared static
 * state that both setLang and a parsed file can change, so each test sets it before it looks
 * anything up.
 */
#include "client/core/model/Texts.h"
#include "client/core/model/InlineTexts.h"
#include "support/Support.h"

#include <QFile>
#include <QTextBoundaryFinder>

namespace {

using Localisation = PlatformTest;

TEST_F(Localisation, LooksUpOneLanguageWithoutFallback)
{
    Texts::setLang("fr");
    Texts::loadGameTexts();
    EXPECT_EQ(Texts::lang(), "fr");

    const struct {
        const char *lang, *key, *text;
    } cases[] = {
        {"en", "Failed to login", "Login error. Please try again"},
        {"en", "credits", "coins"},
        {"en", "GAME OVER", "GAME OVER"},
        {"de", "yes", "JA"},
        {"de", "Male", "Männlich"},
        {"it", "kickLabel", "kickLabel"},
        {"ru", "", ""},
        {"xx", "yes", "yes"},
    };
    // A key without a text in the current language comes back unchanged: "yes" stays "yes" under
    // "xx", although German has "JA".
    for (const auto& each : cases) {
        Texts::setLang(each.lang);
        EXPECT_EQ(Texts::Get(each.key), each.text) << each.lang;
    }
}

TEST_F(Localisation, EveryFileTranslatesTheSameKeys)
{
    Texts::loadGameTexts();
    QSet<QString> fileKeys;
    for (const QString code : {"bg", "de", "es", "fr", "ru", "it"}) {
        QFile file(":/assets/translations/" + code + ".txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSet<QString> keys;
        // Each line needs exactly one "=" and a text after it. An empty line fails as well, so a
        // file must not end in a line break.
        for (const QString& line : QString::fromUtf8(file.readAll()).split("\r\n")) {
            EXPECT_TRUE(line.count('=') == 1 && !line.endsWith('=')) << qPrintable(line);
            keys << line.section('=', 0, 0);
        }
        EXPECT_EQ(keys.size(), 126);
        fileKeys += keys;
    }
    // If each file has 126 keys and their union has 126 too, all the sets are the same.
    EXPECT_EQ(fileKeys.size(), 126);

    for (const InlineText& row : inlineTexts())
        fileKeys << QString::fromUtf16(row.key);
    // The inline table thus brings 158 keys that the files lack.
    EXPECT_EQ(fileKeys.size(), 284);
}

TEST_F(Localisation, TheScreensOwnTextsSpeakEveryLanguageAndKeepRangesWhole)
{
    for (const QString lang : {"en", "bg", "fr", "de", "es", "ru", "it"}) {
        Texts::setLang(lang);
        for (const char* key : {"Sign in with Apple", "Enter between 5 and 16 symbols",
                                "usernameRule", "No account has this email"}) {
            // In English most of these keys are their own text; only "usernameRule" must differ
            // there.
            if (lang != "en" || key == QString("usernameRule")) {
                EXPECT_NE(Texts::Get(key), key) << qPrintable(lang);
            }
        }

        // A line may break before "(4–16)", never inside it.
        const QString rule = Texts::Get("usernameRule");
        const qsizetype open = rule.indexOf('(');
        const qsizetype close = rule.indexOf(')', open);
        ASSERT_GT(open, 0) << qPrintable(lang);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, rule);
        // A break right before the bracket (at == open) is allowed; one after it, up to just
        // before the closing bracket, is not.
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary())
            EXPECT_FALSE(at > open && at <= close) << qPrintable(lang + ": " + rule.left(at));
    }
}

TEST_F(Localisation, ParsesLinesAndKeepsTheFirstOfAKey)
{
    Texts::setLang("x1");
    // The line "lang=x2" switches the language for what follows, so "a=4" lands in x2 and is found
    // at once, while x1 keeps "a=1" against the later "a=3".
    Texts::parseDataFile("a=1=dropped\r\n\nb=2\r\na=3\r\nbare\r\nlang=x2\r\na=4");
    EXPECT_EQ(Texts::Get("a"), "4");
    Texts::setLang("x1");
    // A second parse adds to the texts of x1 instead of replacing them.
    Texts::parseDataFile("c=5\r\nd=6\ne=7");
    QStringList texts;
    for (const char* key : {"a", "b", "bare", "c", "d", "e"})
        texts << Texts::Get(key);
    EXPECT_EQ(texts.join(','), "1,2,,5,6,7");
}

TEST_F(Localisation, FillsOnlyKnownPlaceholders)
{
    Texts::Placeholders map;
    map.put("n", "[n]!");
    // The inserted "[n]!" contains a placeholder itself but is not filled again.
    EXPECT_EQ(Texts::replaceMap("[n] [other] [x[n]] [n", map), "[n]! [other] [x[n]!] [n");
    EXPECT_EQ(Texts::replaceMap("<<n>> [n]", map, "<<", ">>"), "[n]! [n]");
}

} // namespace
