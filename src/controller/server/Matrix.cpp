/*
 * Judges a move against the board by position alone and works out which words it would form. Each
 * check asks one geometric question and changes nothing, so a caller can run them in any order
 * before laying the tiles with submitWord. All lookups go through getLetterAt, which treats the
 * outside of the board as empty, and wordThrough joins the board's tiles with those still in the
 * player's move.
 */
#include "controller/server/Matrix.h"

#include "controller/server/LetterSet.h"
#include "solver/newai/AI2.h"

namespace {

// An empty move passes, because the predicate that reads first() then never runs.
bool allShare(const Letters& move, int LetterVO::*index)
{
    return std::ranges::all_of(
        move, [&](const LetterVO& tile) { return tile.*index == move.first().*index; });
}

// A lone tile counts as horizontal, since it shares its row with itself.
bool isHorizontalWord(const Letters& move)
{
    return allShare(move, &LetterVO::yIndex);
}

const LetterVO* getLetterFromWordAt(int x, int y, const Letters& word)
{
    const auto tile = std::ranges::find_if(
        word, [=](const LetterVO& each) { return each.xIndex == x && each.yIndex == y; });
    return tile == word.end() ? nullptr : &*tile;
}

} // namespace

// The result points into the board itself, so do not keep it across a change of that square.
const LetterVO* Matrix::getLetterAt(int xIndex, int yIndex) const
{
    // The range test must come first: neighbour lookups at the edge ask for index -1 or
    // BOARD_SIZE.
    if (!isValidPosition(xIndex, yIndex) || !m_squares[xIndex][yIndex])
        return nullptr;
    return &*m_squares[xIndex][yIndex];
}

QList<std::optional<LetterVO>> Matrix::getAllLetters() const
{
    QList<std::optional<LetterVO>> squares;
    for (const auto& column : m_squares)
        squares.append({column.begin(), column.end()});
    return squares;
}

bool Matrix::isEmpty() const
{
    return std::ranges::all_of(m_squares, [](const auto& column) {
        return std::ranges::none_of(column, [](const auto& square) { return square.has_value(); });
    });
}

void Matrix::submitWord(const Letters& move)
{
    for (const LetterVO& tile : move) {
        if (isValidPosition(tile.xIndex, tile.yIndex))
            m_squares[tile.xIndex][tile.yIndex] = tile;
    }
}

bool Matrix::replaceJoker(int xIndex, int yIndex, const LetterVO& replacement)
{
    if (!getLetterAt(xIndex, yIndex))
        return false;
    // The new tile takes its square from the arguments, not from the replacement, which may come
    // from a hand. Whether a joker lies here is for the caller to check.
    m_squares[xIndex][yIndex] = {replacement.character, replacement.points, replacement.isVowel,
                                 xIndex, yIndex};
    return true;
}

bool Matrix::checkWordForCollision(const Letters& move) const
{
    return std::ranges::any_of(move, [this](const LetterVO& tile) {
        return getLetterAt(tile.xIndex, tile.yIndex) != nullptr;
    });
}

bool Matrix::checkWordForAxis(const Letters& move)
{
    return isHorizontalWord(move) || allShare(move, &LetterVO::xIndex);
}

bool Matrix::checkForCompleteness(const Letters& move) const
{
    // checkWordForAxis accepts an empty move, so emptiness is tested separately before first() and
    // last() are used.
    if (move.isEmpty() || !checkWordForAxis(move))
        return false;
    const bool isHorizontal = isHorizontalWord(move);
    const auto along = isHorizontal ? &LetterVO::xIndex : &LetterVO::yIndex;
    // Only the squares between the ends are visited, so a collision on an end tile is left to
    // checkWordForCollision.
    for (int place = move.first().*along + 1; place < move.last().*along; ++place) {
        const int x = isHorizontal ? place : move.first().xIndex;
        const int y = isHorizontal ? move.first().yIndex : place;
        // Equal negations mean that both or neither have a tile here: an overlap or a gap. With
        // tiles at x = 3 and x = 6, squares 4 and 5 must both be filled by the board.
        if (!getLetterAt(x, y) == !getLetterFromWordAt(x, y, move))
            return false;
    }
    return true;
}

bool Matrix::checkCenterWord(const Letters& move)
{
    return getLetterFromWordAt(BOARD_CENTRE, BOARD_CENTRE, move) != nullptr;
}

bool Matrix::checkForConnectivity(const Letters& move) const
{
    // Neighbours within the move and diagonal ones do not count.
    return std::ranges::any_of(move, [this](const LetterVO& tile) {
        const int x = tile.xIndex;
        const int y = tile.yIndex;
        return getLetterAt(x - 1, y) || getLetterAt(x + 1, y) || getLetterAt(x, y - 1)
               || getLetterAt(x, y + 1);
    });
}

QList<Letters> Matrix::generateAllWords(const Letters& move, bool isFirstRound) const
{
    if (checkWordForCollision(move) || !checkForCompleteness(move))
        return {};

    const bool isHorizontal = isHorizontalWord(move);
    QList<Letters> words;
    if (const Letters main = wordThrough(move.first(), isHorizontal, move);
        main.size() > 1 || isFirstRound)
        words.append(main);
    // Each tile can form one word across the line. A lone tile below a board tile gets its
    // vertical word here, as its own line was taken to be horizontal.
    for (const LetterVO& tile : move) {
        if (const Letters cross = wordThrough(tile, !isHorizontal, move); cross.size() > 1)
            words.append(cross);
    }
    return words;
}

Letters Matrix::wordThrough(const LetterVO& tile, bool isHorizontal, const Letters& move) const
{
    const auto tileAt = [&](int offset) {
        const int x = tile.xIndex + (isHorizontal ? offset : 0);
        const int y = tile.yIndex + (isHorizontal ? 0 : offset);
        const LetterVO* laid = getLetterAt(x, y);
        return laid ? laid : getLetterFromWordAt(x, y, move);
    };
    // Steps back to the start of the run, then collects forwards. For a tile at x = 5 with board
    // tiles at 3 and 4, offset stops at -2 and the word begins at 3.
    int offset = 0;
    while (tileAt(offset - 1))
        --offset;
    Letters word;
    while (const LetterVO* next = tileAt(offset++))
        word.append(*next);
    return word;
}

Letters Matrix::resultToWord(const LetterSet& alphabet, const AIResult& result) const
{
    Letters move;
    for (int i = 0; i < result.word.size(); ++i) {
        const int x = result.colIndex + (result.Hpos ? i : 0);
        const int y = result.rowIndex + (result.Hpos ? 0 : i);
        const std::optional<LetterVO> tile = getAlphabetLetterByChar(alphabet, result.word[i]);
        // Squares already filled are skipped, as the word runs through them. A four-letter word
        // from x = 5 over a tile at 6 yields tiles for 5, 7 and 8, already in ascending order.
        if (tile && !getLetterAt(x, y))
            move.append({tile->character, tile->points, tile->isVowel, x, y});
    }
    return move;
}

QString Matrix::wordToString(const Letters& word)
{
    QString text;
    for (const LetterVO& tile : word)
        text += tile.character;
    return text;
}

std::optional<LetterVO> Matrix::getAlphabetLetterByChar(const LetterSet& alphabet, QChar c)
{
    // LetterSet::letter looks letters up in upper case.
    return alphabet.letter(QString(c.toUpper()));
}
