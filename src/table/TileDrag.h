#pragma once

#include "table/BoardZoom.h"
#include "table/Match.h"
#include "table/Tiles.h"

/// The tile under the finger. Until it is dropped it still counts as lying where it was lifted, so
/// a drag can be given up at any moment. Points are in the screen's coordinates.
class TileDrag : public QObject {
    Q_OBJECT
    OBSERVABLE(Letter*, letter, setLetter, nullptr)
    OBSERVABLE(QPointF, centre, setCentre, {})
    /// The square that it would take if it were dropped now; (-1, -1) for none.
    OBSERVABLE(QPoint, target, setTarget, QPoint(-1, -1))
    /// The bag would take it.
    OBSERVABLE(bool, canSwap, setCanSwap, false)
    /// Dropping it now would swap it.
    OBSERVABLE(bool, wouldSwap, setWouldSwap, false)

public:
    TileDrag(Tiles& tiles, const Match& match, const TableGeometry& geometry, BoardZoom& zoom);

    /// Lifts the rack tile or the placed tile at `point`, if it may move. False when there is none.
    bool press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void cancel();

private:
    void lift(Letter& tile, QPointF point, QPointF grip);
    void dropOnBoard(Letter& tile, QPoint square);
    void reorder(RepoLetter& tile, QPointF point) const;

    std::optional<QPoint> squareAt(QPointF point) const;
    std::optional<QPoint> getFirstFreeBoardPosition(const std::array<QPoint, 4>& positions) const;
    bool swapsAt(QPointF point) const;

    RepoLetter* rackTile() const { return qobject_cast<RepoLetter*>(letter()); }
    QRectF slotRect(int slot) const { return m_geometry.rackSlot(slot, m_match.numTiles()); }
    QPointF centreAt(QPointF point) const;

    Tiles& m_tiles;
    const Match& m_match;
    const TableGeometry& m_geometry;
    BoardZoom& m_zoom;
    /// From the finger to a board tile's centre, in board coordinates, which outlast a zoom.
    QPointF m_grip;
};
