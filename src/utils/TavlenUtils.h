#pragma once

#include <QPoint>
#include <QRectF>

#include <array>

/// The geometry of dropping a tile.
namespace TavlenUtils {

/// The area that two rectangles share.
double getCollisionVolume(const QRectF& rect1, const QRectF& rect2);

/// The four squares that a dropped tile may snap to, the one that it covers most first. They may
/// lie beyond the board. `position` is in board coordinates: the top-left corner of a tile that was
/// on the board already, else the tile's centre.
std::array<QPoint, 4> getIndexPositionsByMouse(double letterSize, QPointF position,
                                               bool isBoardLetter);

} // namespace TavlenUtils
