/*
 * Paints the walls and tiles of the intro. Letter looks up its character and points in FACES by
 * its index, which must lie from 0 to 9, and layers a darker body, a lighter face and the text.
 * Position, size and rotation are set from outside.
 */
#include "intro/Pictures.h"

#include "intro/Scene.h"

#include <QPainter>

namespace intro {

namespace {

constexpr std::pair<const char*, const char*> FACES[Scene::TILE_COUNT] = {
    {"Q", "10"}, {"U", "1"}, {"I", "1"}, {"L", "1"}, {"L", "1"},
    {"O", "1"},  {"R", "1"}, {"Y", "4"}, {"", ""},   {"", ""},
};

QFont slab(int pixelSize)
{
    QFont font("Roboto Slab");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

Wall::Wall(double outlineAlpha, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_outlineAlpha(outlineAlpha)
{
}

void Wall::paint(QPainter* painter)
{
    painter->setBrush(QColor::fromRgbF(0.8F, 0.8F, 0.8F, 0.01F));
    painter->setPen(QColor::fromRgbF(0, 0, 0, static_cast<float>(m_outlineAlpha)));
    // A one-pixel outline reaches one pixel past its rectangle, so the right and bottom edges are
    // drawn in.
    painter->drawRect(boundingRect().adjusted(0, 0, -1, -1));
}

// The texture has four pixels each way for one of a 57 by 54 tile.
Letter::Letter(int index, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_index(index)
{
    // Painted once, large enough for the scale at which the intro is shown.
    setTextureSize({228, 216});
    setAntialiasing(true);
}

void Letter::paint(QPainter* painter)
{
    const bool isAmber = m_index == 0;
    const QRectF body = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    // Ends four pixels above the body, whose darker strip shows below as the tile's edge.
    const QRectF face = body.adjusted(0, 0, 0, -4);

    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, isAmber ? 0xFDD283 : 0xFDF3D6);
    light.setColorAt(1, isAmber ? 0xF9BE55 : 0xF7E6BC);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(isAmber ? 0xC98A22 : 0xC9A968));
    painter->drawRoundedRect(body, 8, 8);
    painter->setBrush(light);
    painter->drawRoundedRect(face, 8, 8);

    // The shapes were drawn with NoPen, and text needs a pen again.
    painter->setPen(QColor(0x22201B));
    painter->setFont(slab(33));
    painter->drawText(face.translated(-2, -2), Qt::AlignCenter, FACES[m_index].first);
    painter->setFont(slab(11));
    painter->drawText(face.adjusted(0, 0, -4, -1), Qt::AlignRight | Qt::AlignBottom,
                      FACES[m_index].second);
}

} // namespace intro
