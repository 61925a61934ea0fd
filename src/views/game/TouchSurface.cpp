/*
 * Turns mouse and touch events into press, move, release and cancel calls on the table's gestures.
 * Both kinds of event go through forward, and a cancelled touch or a lost grab ends in cancel.
 */
#include "views/game/TouchSurface.h"

#include "platform/UncaughtErrors.h"

namespace {

/// No finger has this id.
constexpr int MOUSE = -1;

} // namespace

TouchSurface::TouchSurface()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this the item gets no touch events.
    setAcceptTouchEvents(true);
}

void TouchSurface::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        cancel();
    else
        forward(*event);
}

void TouchSurface::forward(QPointerEvent& event)
{
    // Accepted first, so that the moves and the release that follow come to this item too.
    event.accept();
    guarded("touch", [&] {
        for (const QEventPoint& finger : event.points()) {
            // A touch event is never a single-point event, even with one finger, so only the mouse
            // gets the id -1.
            const int id = event.isSinglePointEvent() ? MOUSE : finger.id();
            const QPointF point = parentItem()->mapFromScene(finger.scenePosition());
            if (finger.state() == QEventPoint::Pressed)
                gestures()->press(id, point);
            else if (finger.state() == QEventPoint::Released)
                gestures()->release(id, point);
            else
                gestures()->move(id, point);
        }
    });
}

void TouchSurface::cancel()
{
    if (gestures())
        gestures()->cancel();
}
