#pragma once

#include "table/TableGeometry.h"

/// How large the board shows in its area, and which part of it.
class BoardZoom : public QObject {
    Q_OBJECT
    /// 1, 2 or 3.
    OBSERVABLE(int, currentScale, setCurrentScale, 1)
    /// The board's top-left corner in its area.
    OBSERVABLE(QPointF, position, setPosition, {})
    /// Whether the layout glides to those two. Only zooming out does.
    OBSERVABLE(bool, animated, setAnimated, false)

public:
    explicit BoardZoom(const TableGeometry& geometry)
        : m_geometry(geometry)
    {
    }

    /// One level closer, showing `point` of the board. Both tell whether the level changed.
    bool zoomIn(QPointF point);
    bool zoomOut();

    /// As far as the board's edges allow.
    void panBy(QPointF distance) { translateBoard(position() + distance); }

    /// From the screen's coordinates to the board's own.
    QPointF toBoard(QPointF point) const;

private:
    void translateBoard(QPointF wanted);

    const TableGeometry& m_geometry;
};
