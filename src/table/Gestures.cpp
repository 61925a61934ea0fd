/*
 * Turns raw finger events into calls on the tile drag and the board zoom. press picks a mode, move
 * acts by it, and release ends the gesture: a lone finger may leave a tap behind, while the first
 * finger lifted from a pinch sets the zoom. The finger list is empty, holds one finger, or holds
 * two during a pinch.
 */
#include "table/Gestures.h"

#include <QLineF>

namespace {

/// A finger that strays further is not tapping.
constexpr double TAP_SLOP = 16;
constexpr double DOUBLE_TAP_REACH = 48;
/// From the start of the first tap to the end of the second.
constexpr Milliseconds DOUBLE_TAP_TIME = 500ms;

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

Gestures::Gestures(TileDrag& drag, BoardZoom& zoom, const TableGeometry& geometry)
    : m_drag(drag)
    , m_zoom(zoom)
    , m_geometry(geometry)
{
}

void Gestures::press(int id, QPointF point)
{
    Q_EMIT touched();
    // Qt tells of a second finger twice: once as a new point, and once more with the first.
    if (std::ranges::count(m_fingers, id, &Finger::id) > 0)
        return;

    const Finger finger{id, point, point, Clock::current().elapsed()};
    if (m_fingers.isEmpty()) {
        m_fingers = {finger};
        m_hasTravelled = false;
        const bool isOnTile = m_drag.press(point);
        m_mode = !isOnTile && isOnBoard(finger) ? Mode::Pan : Mode::Hold;
    } else if (m_fingers.size() == 1 && isOnBoard(m_fingers.first()) && isOnBoard(finger)) {
        // The first finger may be holding a tile, which must not follow a pinch.
        m_drag.cancel();
        m_fingers.append(finger);
        m_modeBeforePinch = m_mode;
        m_mode = Mode::Pinch;
        m_beginSpread = spread();
    }
}

void Gestures::move(int id, QPointF point)
{
    const auto finger = std::ranges::find(m_fingers, id, &Finger::id);
    if (finger == m_fingers.end() || finger->point == point)
        return;
    // Stores the new point and yields the old one, so a move from (10, 10) to (13, 14) gives a
    // step of (3, 4).
    const QPointF step = point - std::exchange(finger->point, point);
    // Once set it stays set: a finger that strays 17 away and returns is still no tap.
    m_hasTravelled |= distance(finger->start, point) > TAP_SLOP;

    switch (m_mode) {
    case Mode::Hold:
        return m_drag.move(point);
    case Mode::Pan:
        return m_zoom.panBy(step);
    case Mode::Pinch:
        m_zoomingIn = spread() > m_beginSpread;
    }
}

void Gestures::release(int id, QPointF point)
{
    if (std::ranges::count(m_fingers, id, &Finger::id) == 0)
        return;
    // Takes in the last stretch before the tap or the pinch is judged.
    move(id, point);
    if (m_mode == Mode::Pinch)
        return endPinch(id);

    const Finger finger = m_fingers.takeFirst();
    m_drag.release(point);
    if (isOnBoard(finger) && !m_hasTravelled)
        noteTap(finger);
    else
        m_lastTap.reset();
}

void Gestures::cancel()
{
    // A waiting tap is forgotten here only if a finger was down.
    if (!std::exchange(m_fingers, {}).isEmpty())
        m_lastTap.reset();
    m_drag.cancel();
}

void Gestures::endPinch(int lifted)
{
    // Needs both fingers, so it comes before the lifted one is removed.
    const QPointF middle = (m_fingers.first().point + m_fingers.last().point) / 2;
    // The finger that stays goes on with what it did before, and is no tap any more.
    m_fingers.removeIf([&](const Finger& finger) { return finger.id == lifted; });
    m_mode = m_modeBeforePinch;
    m_hasTravelled = true;
    m_lastTap.reset();
    if (m_zoomingIn)
        m_zoom.zoomIn(m_zoom.toBoard(middle));
    else
        m_zoom.zoomOut();
}

void Gestures::noteTap(const Finger& finger)
{
    // Time runs from the first press: lifting the second tap 450 ms after it counts, 550 ms does
    // not, and that tap then becomes a new first one.
    const bool isSecond = m_lastTap
                          && Clock::current().elapsed() - m_lastTap->since <= DOUBLE_TAP_TIME
                          && distance(m_lastTap->point, finger.point) <= DOUBLE_TAP_REACH;
    m_lastTap = isSecond ? std::nullopt : std::optional(finger);
    if (isSecond && m_zoom.currentScale() == 1)
        m_zoom.zoomIn(m_zoom.toBoard(finger.point));
    else if (isSecond)
        m_zoom.zoomOut();
}

double Gestures::spread() const
{
    return distance(m_fingers.first().point, m_fingers.last().point);
}

bool Gestures::isOnBoard(const Finger& finger) const
{
    return m_geometry.boardGroup().contains(finger.start);
}
