#pragma once

#include "client/core/utils/Observable.h"
#include "solver/newai/Squares.h"

#include <QRectF>

/// Where the layout has put things, in the screen's coordinates.
class TableGeometry : public QObject {
    Q_OBJECT
    /// The row of player cards.
    EDITABLE(QRectF, playerHolder, setPlayerHolder, {})
    /// Between two cards of a row of three or four. One or two cards stand twice as far apart.
    EDITABLE(double, cardSpacing, setCardSpacing, 0)
    /// The square in which the board shows. At zoom level 1 the board fills it.
    EDITABLE(QRectF, boardGroup, setBoardGroup, {})
    /// All below the board down to the buttons.
    EDITABLE(QRectF, lettersGroup, setLettersGroup, {})
    /// The rack's slots.
    EDITABLE(QRectF, lettersContainer, setLettersContainer, {})
    /// The bottom-left corner of the screen, which the bag button takes.
    EDITABLE(QRectF, repoButton, setRepoButton, {})

public:
    /// The side of a square in the board's own, unscaled coordinates.
    double cellSize() const { return boardGroup().width() / BOARD_SIZE; }

    QRectF rackSlot(int slot, int numTiles) const
    {
        const QRectF rack = lettersContainer();
        const double size = std::min(rack.height(), rack.width() / std::max(numTiles, 1));
        return {rack.x() + slot * size, rack.y(), size, size};
    }

    /// The card in that place of a row of `count`, counting from the left, in the row's own
    /// coordinates.
    QRectF playerCard(int place, int count) const
    {
        const double spacing = count > 2 ? cardSpacing() : 2 * cardSpacing();
        const double width = (playerHolder().width() + spacing) / std::max(count, 1) - spacing;
        return {place * (width + spacing), 0, width, playerHolder().height()};
    }

    bool isInSwapZone(QPointF point) const
    {
        return point.x() < repoButton().width() * 1.5 && point.y() >= repoButton().top();
    }
};
