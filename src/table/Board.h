#pragma once

#include "model/ObjectList.h"
#include "solver/newai/Squares.h"
#include "table/Letter.h"

#include <QHash>
#include <QRect>

/// The tiles on the board, at most one to a square.
class Board : public QObject {
    Q_OBJECT
    Q_PROPERTY(ObjectListModel* letters READ letters CONSTANT)
    Q_PROPERTY(bool hasPlacedTiles READ hasPlacedTiles NOTIFY placedTilesChanged)
    /// "2L", "3L", "2W", "3W" or nothing for each square, row by row.
    Q_PROPERTY(QStringList bonusLabels READ bonusLabels CONSTANT)

public:
    static bool contains(QPoint square)
    {
        return QRect(0, 0, BOARD_SIZE, BOARD_SIZE).contains(square);
    }
    static QPoint squareOf(const LetterVO& letter) { return {letter.xIndex, letter.yIndex}; }
    static QStringList bonusLabels();

    ObjectListModel* letters() { return &m_letters; }

    Letter* getLetterAt(QPoint square) const { return m_bySquare.value(square); }
    /// The tiles of the move being laid.
    QList<Letter*> getPlacedLetters() const;
    QList<Letter*> getJokers() const;
    bool hasPlacedTiles() const { return !getPlacedLetters().isEmpty(); }

    /// Takes the place of whatever lay there. A tile for a square off the board is dropped.
    void put(std::unique_ptr<Letter> letter, QPoint square);
    /// The same for a tile that the host has told of.
    void putCommitted(const LetterVO& letter, Milliseconds flight = 0ms, QPointF origin = {});
    /// `square` must be free, or the tile's own.
    void move(Letter& letter, QPoint square);
    void remove(Letter* letter);
    void clear();

    /// Shows and sounds how a move was judged.
    void glowWords(const Letters& correctLetters, const Letters& errorLetters) const;

Q_SIGNALS:
    void placedTilesChanged();
    void removed(Letter* letter);

private:
    ObjectList<Letter> m_letters;
    QHash<QPoint, Letter*> m_bySquare;
};
