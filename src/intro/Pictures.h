#pragma once

#include <QQuickPaintedItem>

namespace intro {

/// A wall of the tray, all but invisible.
class Wall : public QQuickPaintedItem {
public:
    Wall(double outlineAlpha, QQuickItem* parent);

    void paint(QPainter* painter) override;

private:
    double m_outlineAlpha;
};

/// One of the ten tiles. Together they spell the game's name, and two are jokers.
class Letter : public QQuickPaintedItem {
public:
    Letter(int index, QQuickItem* parent);

    void paint(QPainter* painter) override;

private:
    int m_index;
};

} // namespace intro
