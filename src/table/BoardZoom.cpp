#include "table/BoardZoom.h"

#include <algorithm>

namespace {

constexpr int CLOSEST_LEVEL = 3;
/// Of the area's height. On a tall screen the point would otherwise come to rest out of sight.
constexpr double MAX_DROP = 0.35;

} // namespace

bool BoardZoom::zoomIn(QPointF point)
{
    const bool changes = currentScale() < CLOSEST_LEVEL;
    setAnimated(false);
    setCurrentScale(std::min(currentScale() + 1, CLOSEST_LEVEL));

    // The point comes to rest below the middle, close to the rack.
    const QRectF area = m_geometry.boardGroup();
    const double drop = std::min(area.top(), MAX_DROP * area.height());
    translateBoard(QPointF(area.width() / 2, area.height() / 2 + drop) - point * currentScale());
    return changes;
}

bool BoardZoom::zoomOut()
{
    const bool changes = currentScale() > 1;
    setAnimated(true);
    setCurrentScale(1);
    setPosition({});
    return changes;
}

QPointF BoardZoom::toBoard(QPointF point) const
{
    return (point - m_geometry.boardGroup().topLeft() - position()) / currentScale();
}

void BoardZoom::translateBoard(QPointF wanted)
{
    const QSizeF hidden = m_geometry.boardGroup().size() * (currentScale() - 1);
    setPosition({std::clamp(wanted.x(), -hidden.width(), 0.0),
                 std::clamp(wanted.y(), -hidden.height(), 0.0)});
}
