#pragma once

#include "table/Gestures.h"

#include <QQuickItem>

/// Hands every finger that comes down on it, and the mouse as one more, to the table's gestures,
/// in its parent's coordinates.
class TouchSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    EDITABLE(Gestures*, gestures, setGestures, nullptr)

public:
    TouchSurface();

private:
    void mousePressEvent(QMouseEvent* event) override { forward(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(*event); }
    /// Its press has been delivered already.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override { cancel(); }
    void touchUngrabEvent() override { cancel(); }

    void forward(QPointerEvent& event);
    void cancel();
};
