/*
 * Knows the tiles of each language: letters, points, how many of each, and which are vowels. The
 * compact rows are parsed once, on the first call of `of`, and the results live as long as the
 * program. From them come the full set of tiles for a bag, the list of distinct letters, and the
 * true value of a letter that somebody claims to have.
 */
#include "controller/server/LetterSet.h"

#include <map>

const LetterSet& LetterSet::of(const QString& lang)
{
    // Each row is letter:points x tiles. The vowels follow the rows.
    static const std::map<QString, LetterSet> ALPHABETS{
        {"en",
         {"A:1x9 B:3x2 C:3x2 D:2x4 E:1x12 F:4x2 G:2x3 H:4x2 I:1x9 J:8x1 K:5x1 "
          "L:1x4 M:3x2 N:1x6 O:1x8 P:3x2 Q:10x1 R:1x6 S:1x4 T:1x6 U:1x4 V:4x2 "
          "W:4x2 X:8x1 Y:4x2 Z:10x1",
          "AEIOU"}},
        {"de",
         {"A:1x9 B:3x2 C:3x2 D:2x4 E:1x12 F:4x2 G:2x3 H:4x2 I:1x9 J:8x1 K:5x1 "
          "L:1x4 M:3x2 N:1x6 O:1x8 P:3x2 Q:10x1 R:1x6 S:1x4 T:1x6 U:1x4 V:4x2 "
          "W:4x2 X:8x1 Y:4x2 Z:10x1 Ä:6x3 Ö:8x4 Ü:6x1",
          "AEIOUÄÖÜ"}},
        {"fr",
         {"A:1x9 B:3x2 C:3x5 D:2x4 E:2x12 F:4x2 G:2x3 H:4x2 I:1x8 J:8x1 K:5x1 "
          "L:1x4 M:3x2 N:1x6 O:1x8 P:3x2 Q:10x1 R:1x6 S:1x4 T:1x6 U:1x7 V:4x2 "
          "W:4x2 X:8x1 Y:4x4 Z:10x1",
          "AEIOU"}},
        {"it",
         {"A:1x9 B:3x2 C:3x2 D:2x4 E:1x12 F:4x2 G:2x3 H:4x2 I:1x9 L:1x4 M:3x2 "
          "N:1x6 O:1x8 P:3x2 Q:10x1 R:1x6 S:1x4 T:1x6 U:1x4 V:4x2 Z:10x1",
          "AEIOU"}},
        {"es",
         {"A:1x9 B:3x2 C:3x2 D:2x4 E:1x12 F:4x2 G:2x3 H:4x2 I:1x9 J:8x1 K:5x1 "
          "L:1x4 M:3x2 N:1x6 Ñ:8x2 O:1x8 P:3x2 Q:10x1 R:1x6 S:1x4 T:1x6 U:1x4 "
          "V:4x2 W:4x2 X:8x1 Y:4x2 Z:10x1",
          "AEIOU"}},
        {"bg",
         {"А:1x9 Б:2x3 В:2x4 Г:3x3 Д:2x4 Е:1x8 Ж:4x2 З:4x2 И:1x8 Й:5x1 К:2x3 "
          "Л:2x3 М:2x3 Н:1x4 О:1x9 П:1x4 Р:1x4 С:1x4 Т:1x5 У:5x3 Ф:9x1 Х:5x1 "
          "Ц:8x1 Ч:5x2 Ш:8x1 Щ:9x2 Ъ:3x2 Ь:9x1 Ю:8x1 Я:5x2",
          "АЕИОУЪ"}},
        {"ru",
         {"А:1x9 Б:2x3 В:2x4 Г:3x3 Д:2x4 Е:1x10 Ж:4x2 З:4x2 И:1x8 Й:5x1 К:2x3 "
          "Л:2x3 М:2x3 Н:1x4 О:1x9 П:1x4 Р:1x4 С:1x4 Т:1x5 У:5x3 Ф:9x1 Х:5x1 "
          "Ц:8x1 Ч:5x2 Ш:8x1 Щ:9x2 Ъ:3x2 Ы:4x2 Ь:9x1 Э:3x5 Ю:8x1 Я:5x2",
          "АЕИОУЪЫЭЮЯ"}},
    };
    // Default-built, so it lacks even the joker row that the parsing constructor adds.
    // GameOptions::isValid rejects an unknown language by this emptiness.
    static const LetterSet empty;

    const auto set = ALPHABETS.find(lang);
    return set == ALPHABETS.end() ? empty : set->second;
}

// The rows must be separated by single spaces, and each letter must be one character, because its
// colon is expected right after it.
LetterSet::LetterSet(const QString& rows, const QString& vowels)
{
    for (const QString& row : rows.split(' ')) {
        // "Q:10x1" loses its first two characters, and "10x1" splits into 10 points and 1 tile.
        const QStringList numbers = row.sliced(2).split('x');
        m_rows.append(
            {row.first(1), numbers[0].toInt(), numbers[1].toInt(), vowels.contains(row.front())});
    }
    // Every parsed language gets two jokers: no character, no points, not a vowel.
    m_rows.append({"", 0, 2, false});
}

// One entry for each row, the joker included: 27 for "en".
Letters LetterSet::alphabet() const
{
    Letters letters;
    for (const ServerLetterVO& row : m_rows)
        letters.append({row.character, row.points, row.isVowel});
    return letters;
}

Letters LetterSet::tiles() const
{
    Letters letters;
    // Each row is repeated as often as it has tiles, so "en" gives nine A and 100 tiles in all,
    // with the jokers last and nothing shuffled.
    for (const ServerLetterVO& row : m_rows)
        letters.insert(letters.size(), row.repeat, {row.character, row.points, row.isVowel});
    return letters;
}

std::optional<LetterVO> LetterSet::letter(const QString& character) const
{
    const auto row = std::ranges::find(m_rows, character, &ServerLetterVO::character);
    // An empty character would match the joker row, so it is refused separately.
    if (row == m_rows.end() || character.isEmpty())
        return std::nullopt;
    return LetterVO{row->character, row->points, row->isVowel};
}

// Takes only the character, the joker state and the square from the claim. Points and vowel come
// from the table: an "en" E claimed at 50 points comes back with 1.
std::optional<LetterVO> LetterSet::boardTile(const LetterVO& claimed) const
{
    std::optional<LetterVO> tile = letter(claimed.character);
    if (!tile)
        return std::nullopt;
    // A joker keeps the letter it stands for but loses that letter's points and vowel mark, which
    // fall back to the defaults of LetterVO.
    if (claimed.isJoker())
        tile = LetterVO{tile->character};
    tile->xIndex = claimed.xIndex;
    tile->yIndex = claimed.yIndex;
    return tile;
}
