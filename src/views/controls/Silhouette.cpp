/*
 * Loads a picture once per source change and, at each paint, fits it into the item and recolours
 * it.
 */
#include "views/controls/Silhouette.h"

#include <QPainter>
#include <QQuickWindow>

Silhouette::Silhouette()
{
    setAntialiasing(true);
    connect(this, &Silhouette::sourceChanged, [this] {
        // QImage wants a resource path and not a URL: "qrc:/a.png" becomes ":/a.png".
        m_shape =
            QImage(source().scheme() == "qrc" ? ':' + source().path() : source().toLocalFile());
        update();
    });
    connect(this, &Silhouette::colorChanged, [this] { update(); });
}

void Silhouette::paint(QPainter* painter)
{
    if (m_shape.isNull() || size().isEmpty())
        return;
    // Scaling to device pixels keeps the edges sharp. At ratio 2, a 100x50 shape in a 20x20 item
    // becomes 40x20 pixels, drawn as 20x10 at (0, 5).
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    QImage shape =
        m_shape.scaled((size() * ratio).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&shape);
    // SourceIn takes the fill's colour but keeps the shape's alpha. The fill is opaque, and the
    // colour's own alpha is applied once, as the painter's opacity.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shape.rect(), QColor(color().rgb()));
    tint.end();

    const QSizeF drawn = QSizeF(shape.size()) / ratio;
    const QPointF corner((width() - drawn.width()) / 2, (height() - drawn.height()) / 2);
    painter->setOpacity(color().alphaF());
    painter->drawImage(QRectF(corner, drawn), shape);
}
