#pragma once

#include "client/core/utils/Observable.h"

#include <QImage>
#include <QQuickPaintedItem>

#include <memory>

/// A picture from a web address, cropped to fill the item. Addresses may come from other players,
/// so only http and https are followed, and only pictures of a modest size are decoded.
class WebPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Status { Uninitialized, Loading, Ready, Invalid };
    Q_ENUM(Status)

    EDITABLE(QString, address, setAddress, {})
    /// The embedded picture that shows whenever the one at the address does not.
    EDITABLE(QUrl, fallback, setFallback, {})
    /// Of the corners. Half the width makes a disc.
    EDITABLE(double, radius, setRadius, 0)
    OBSERVABLE(Status, status, setStatus, Uninitialized)

public:
    WebPicture();

    void paint(QPainter* painter) override;

private:
    void load();
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QImage m_picture;
    /// Replaced with the address, so that a late reply cannot show the wrong picture.
    std::unique_ptr<QObject> m_request;
};
