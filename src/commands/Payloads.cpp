/*
 * Converts letters and history rows between value objects and JSON, in both directions. One
 * function per format handles a single entry, and the array versions pass that function to
 * `writeAll` or `readAll`, so a change to an entry's keys is made in one place.
 */
#include "commands/Payloads.h"

#include "client/core/utils/Json.h"

namespace {

QJsonArray writeAll(const Letters& letters, QJsonObject (*write)(const LetterVO&))
{
    QJsonArray list;
    for (const LetterVO& letter : letters)
        list.append(write(letter));
    return list;
}

template <typename Record>
QList<Record> readAll(const QJsonArray& list, Record (*read)(const QJsonObject&))
{
    QList<Record> records;
    for (const auto& entry : list) {
        // Null squares drop out here, so [null, {...}, null] gives one record. A tile's place
        // therefore has to come from its xIndex and yIndex, not from its position in the list.
        if (entry.isObject())
            records.append(read(entry.toObject()));
    }
    return records;
}

} // namespace

namespace Payloads {

QJsonObject handLetter(const LetterVO& letter)
{
    return {
        {"character", letter.character}, {"points", letter.points}, {"isVowel", letter.isVowel}};
}

QJsonArray handLetters(const Letters& letters)
{
    return writeAll(letters, handLetter);
}

QJsonObject boardLetter(const LetterVO& letter)
{
    // Starts from the hand format, so a key added there appears in board letters as well.
    QJsonObject object = handLetter(letter);
    object.insert("xIndex", letter.xIndex);
    object.insert("yIndex", letter.yIndex);
    return object;
}

QJsonArray boardLetters(const Letters& letters)
{
    return writeAll(letters, boardLetter);
}

QJsonObject historyRow(const HistoryVO& row)
{
    return {{"username", row.username},
            {"word", row.word},
            {"points", row.scores},
            {"pointsTotal", row.totalScores}};
}

LetterVO readLetter(const QJsonObject& letter)
{
    // The values are matched by position, so their order has to follow that of the members of
    // `LetterVO`.
    return {Json::toText(letter["character"]), Json::toInt(letter["points"]),
            Json::toFlag(letter["isVowel"]), Json::toInt(letter["xIndex"]),
            Json::toInt(letter["yIndex"])};
}

HistoryVO readHistoryRow(const QJsonObject& row)
{
    return {Json::toText(row["username"]), Json::toText(row["word"]), Json::toInt(row["points"]),
            Json::toInt(row["pointsTotal"])};
}

Letters readLetters(const QJsonArray& letters)
{
    return readAll(letters, readLetter);
}

QList<HistoryVO> readHistory(const QJsonArray& rows)
{
    return readAll(rows, readHistoryRow);
}

} // namespace Payloads
