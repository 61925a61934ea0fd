#pragma once

#include "client/core/utils/Observable.h"

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

/// An embedded picture drawn in one colour: only its shape, which its transparency gives, is kept.
/// A disabled button draws its icon so, in the colour of its label, whatever the icon's own
/// colours.
class Silhouette : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    EDITABLE(QUrl, source, setSource, {})
    EDITABLE(QColor, color, setColor, {})

public:
    Silhouette();

    void paint(QPainter* painter) override;

private:
    QImage m_shape;
};
