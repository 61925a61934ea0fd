/*
 * Holds the texts of all languages in one table, which is built from the inline texts on first
 * use. Translation files are then added line by line through parseDataFile and Add, and Get looks
 * up the current language. Add does not overwrite, so the inline text wins over a file's and an
 * earlier line over a later one. The current language decides both where Add writes and where Get
 * reads.
 */
#include "client/core/model/Texts.h"

#include "client/core/model/InlineTexts.h"

#include <QFile>
#include <QScopedValueRollback>

#include <stdexcept>
#include <utility>

namespace {

struct Table {
    Table()
    {
        const std::pair<const char*, const char16_t * InlineText::*> columns[] = {
            {"en", &InlineText::en}, {"bg", &InlineText::bg}, {"fr", &InlineText::fr},
            {"de", &InlineText::de}, {"es", &InlineText::es}, {"ru", &InlineText::ru},
            {"it", &InlineText::it},
        };
        for (const auto& [code, column] : columns) {
            auto& language = texts[code];
            for (const InlineText& row : inlineTexts()) {
                // A null column means that the language has no text for this key. Leaving it out
                // lets Get fall back to the key.
                if (row.*column)
                    language.insert(QString::fromUtf16(row.key), QString::fromUtf16(row.*column));
            }
        }
    }

    QString lang = "en";
    std::function<void()> langListener;
    /// By language, then by key.
    QHash<QString, QHash<QString, QString>> texts;
};

Table& table()
{
    static Table instance;
    return instance;
}

} // namespace

QString Texts::lang()
{
    return table().lang;
}

void Texts::setLang(const QString& lang)
{
    if (std::exchange(table().lang, lang) != lang && table().langListener)
        table().langListener();
}

void Texts::setLangListener(std::function<void()> listener)
{
    table().langListener = std::move(listener);
}

QString Texts::Get(const QString& key, const Placeholders& hm)
{
    const auto language = table().texts.value(lang());
    const auto entry = language.constFind(key);
    return entry == language.cend() ? key : replaceMap(QString(*entry).remove('\r'), hm);
}

void Texts::Add(const QString& key, const QString& value)
{
    auto& language = table().texts[lang()];
    if (!language.contains(key))
        language.insert(key, value);
}

void Texts::loadGameTexts()
{
    // Each file is filed by switching the current language directly, which does not run the
    // listener. The rollback restores the player's language, also when a file cannot be read and
    // this throws.
    const QScopedValueRollback keepLanguage(table().lang);
    for (const char* code : {"bg", "de", "es", "fr", "ru", "it"}) {
        QFile file(QString(":/assets/translations/%1.txt").arg(code));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read " + file.fileName().toStdString());
        table().lang = code;
        parseDataFile(QString::fromUtf8(file.readAll())); // This drops a byte-order mark.
    }
}

void Texts::parseDataFile(const QString& data)
{
    QStringList lines = data.split("\r\n");
    // Two pieces or fewer suggest that the data uses bare line feeds: "a=1\nb=2" is one piece at
    // first and two after this split.
    if (lines.size() <= 2)
        lines = data.split('\n');

    for (const QString& line : std::as_const(lines)) {
        QString key = line.section('=', 0, 0);
        while (key.startsWith('\n'))
            key.remove(0, 1);
        const QString value = line.section('=', 1, 1);
        // Switched before the Add below, so this line and those after it are filed under the new
        // language.
        if (key == "lang" && value.size() == 2)
            table().lang = value;
        Add(key, value);
    }
}

QString Texts::replaceMap(QString text, const Placeholders& repMap, const QString& repBegin,
                          const QString& repEnd)
{
    if (repMap.isEmpty() || repBegin.isEmpty() || repEnd.isEmpty())
        return text;

    for (qsizetype open = text.indexOf(repBegin); open >= 0;) {
        const qsizetype name = open + repBegin.size();
        const qsizetype close = text.indexOf(repEnd, name);
        if (close < 0)
            break;
        const auto value = repMap.get(text.mid(name, close - name));
        if (value)
            text.replace(open, close + repEnd.size() - open, *value);
        // Goes on behind the inserted value, or one character further if the name is unknown. In
        // "[x[a]" the name "x[a" is unknown, but the search from 1 still finds "[a]".
        open = text.indexOf(repBegin, open + (value ? value->size() : 1));
    }
    return text;
}
