#pragma once

#include "table/TileDrag.h"

/// Tells what the fingers on board and rack mean: a tile's drag, a pan, a pinch or a double tap.
/// One finger leads; a second one on the board makes a pinch of it, and any other is ignored.
class Gestures : public QObject {
    Q_OBJECT

public:
    Gestures(TileDrag& drag, BoardZoom& zoom, const TableGeometry& geometry);

    // `id` tells the fingers apart. Points are in the screen's coordinates.
    void press(int id, QPointF point);
    void move(int id, QPointF point);
    void release(int id, QPointF point);
    /// The system has taken the fingers away. Nothing is dropped.
    void cancel();

Q_SIGNALS:
    void touched();

private:
    enum class Mode { Hold, Pan, Pinch };

    struct Finger {
        int id;
        QPointF start;
        QPointF point;
        Milliseconds since;
    };

    void endPinch(int lifted);
    void noteTap(const Finger& finger);
    double spread() const;
    bool isOnBoard(const Finger& finger) const;

    TileDrag& m_drag;
    BoardZoom& m_zoom;
    const TableGeometry& m_geometry;

    /// The leading finger, and in a pinch the second.
    QList<Finger> m_fingers;
    Mode m_mode = Mode::Hold;
    /// What the leading finger comes back to when the pinch ends.
    Mode m_modeBeforePinch = Mode::Hold;
    bool m_hasTravelled = false;
    std::optional<Finger> m_lastTap;
    double m_beginSpread = 0;
    /// A pinch in which no finger moves does what the one before did.
    bool m_zoomingIn = false;
};
