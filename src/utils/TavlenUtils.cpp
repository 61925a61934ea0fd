/*
 * Ranks the two-by-two block of squares at a dropped tile's position by how much of each the tile
 * covers.
 */
#include "utils/TavlenUtils.h"

#include <algorithm>
#include <functional>

double TavlenUtils::getCollisionVolume(const QRectF& rect1, const QRectF& rect2)
{
    const QRectF shared = rect1.intersected(rect2);
    return shared.width() * shared.height();
}

std::array<QPoint, 4> TavlenUtils::getIndexPositionsByMouse(double letterSize, QPointF position,
                                                            bool isBoardLetter)
{
    const QSizeF size(letterSize, letterSize);
    QRectF probe(position, size);
    if (!isBoardLetter)
        probe.moveCenter(position);

    const auto indexOf = [&](double offset) {
        // Negative offsets end at 0: at size 40, 95 gives 2 and -50 gives 0. There is no upper
        // limit.
        return std::max(0, static_cast<int>(offset / letterSize));
    };
    const QPoint first(indexOf(position.x()), indexOf(position.y()));
    std::array squares{first, first + QPoint(1, 0), first + QPoint(0, 1), first + QPoint(1, 1)};
    // At size 40 a board tile at (50, 40) shares 1200 with square (1, 1) and 400 with (2, 1). The
    // two below tie at 0 and, the sort being stable, keep their order.
    std::ranges::stable_sort(squares, std::greater(), [&](QPoint square) {
        return qRound(getCollisionVolume(probe, {QPointF(square) * letterSize, size}));
    });
    return squares;
}
