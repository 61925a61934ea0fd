/*
 * Keeps the tiles in two containers that must agree: a list that owns them and a hash that finds a
 * tile by its square. The hash key is the square that the tile itself holds, so a tile on the
 * board must change squares through move. Tiles that are not fixed count as placed, so
 * placedTilesChanged follows arrivals, removals and changes of that flag.
 */
#include "table/Board.h"

#include "controller/server/BonusMatrix.h"
#include "utils/SoundUtils.h"

namespace {

const char* labelOf(BonusMatrix::Bonus bonus)
{
    switch (bonus) {
    case BonusMatrix::Bonus::LetterBy2:
        return "2L";
    case BonusMatrix::Bonus::LetterBy3:
        return "3L";
    case BonusMatrix::Bonus::WordBy2:
        return "2W";
    case BonusMatrix::Bonus::WordBy3:
        return "3W";
    case BonusMatrix::Bonus::None:
        break;
    }
    return "";
}

} // namespace

QStringList Board::bonusLabels()
{
    const BonusMatrix layout;
    QStringList labels;
    // The remainder is the column and the quotient the row: with a BOARD_SIZE of 15, square 16 is
    // column 1 of row 1.
    for (int square = 0; square < BOARD_SIZE * BOARD_SIZE; ++square)
        labels.append(labelOf(layout.getBonusAt(square % BOARD_SIZE, square / BOARD_SIZE)));
    return labels;
}

QList<Letter*> Board::getPlacedLetters() const
{
    return m_letters.where([](const Letter* letter) { return !letter->fixed(); });
}

QList<Letter*> Board::getJokers() const
{
    return m_letters.where(std::mem_fn(&Letter::isJoker));
}

void Board::put(std::unique_ptr<Letter> letter, QPoint square)
{
    if (!contains(square))
        return;
    // The old tile must leave first: writing over its hash entry would keep it in the list with no
    // square leading to it.
    remove(getLetterAt(square));
    move(*letter, square);
    connect(letter.get(), &Letter::fixedChanged, this, &Board::placedTilesChanged);
    // Comes after the other uses of the pointer, because the move empties it.
    m_letters.append(std::move(letter));
    Q_EMIT placedTilesChanged();
}

void Board::putCommitted(const LetterVO& letter, Milliseconds flight, QPointF origin)
{
    auto tile = std::make_unique<Letter>(letter);
    // Set before put, so the tile is never counted among the placed ones.
    tile->setFixed(true);
    tile->setArrivalMs(static_cast<int>(flight.count()));
    tile->setOrigin(origin);
    put(std::move(tile), squareOf(letter));
}

void Board::move(Letter& letter, QPoint square)
{
    // A new tile holds (-1, -1), for which put makes no entry, so this removes nothing then.
    m_bySquare.remove(letter.currentBoardIndexes());
    m_bySquare.insert(square, &letter);
    letter.setCurrentBoardIndexes(square);
}

void Board::remove(Letter* letter)
{
    if (!letter)
        return;
    m_bySquare.remove(letter->currentBoardIndexes());
    m_letters.remove(letter);
    Q_EMIT removed(letter);
    Q_EMIT placedTilesChanged();
}

void Board::clear()
{
    for (Letter* letter : m_letters.items())
        remove(letter);
}

void Board::glowWords(const Letters& correctLetters, const Letters& errorLetters) const
{
    const auto glow = [this](const Letters& letters, void (Letter::*start)()) {
        for (const LetterVO& letter : letters) {
            if (Letter* tile = getLetterAt(squareOf(letter)))
                (tile->*start)();
        }
    };
    glow(correctLetters, &Letter::glowSuccess);
    glow(errorLetters, &Letter::glowFail);

    // One sound at most: a single wrong letter outweighs any number of right ones.
    if (!errorLetters.isEmpty())
        SoundUtils::instance().playSound(SoundUtils::WORD_ERROR);
    else if (!correctLetters.isEmpty())
        SoundUtils::instance().playSound(SoundUtils::WORD_SUCCESS);
}
