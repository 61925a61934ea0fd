/*
 * Runs the application on a manual clock, works it with synthetic mouse and key events, and reads
 * the outcome from the tree of visible items. `advance` drives it: it delivers posted events,
 * steps the clock and the animations, and lays the window out. The input methods end with it, so
 * their effects can be read at once. The window exists only between `start` and `stop`; `open`
 * starts the application by itself when needed.
 */
#include "views/support/ScreenTest.h"

#include <QDir>
#include <QFont>
#include <QTest>

namespace {

constexpr Milliseconds FRAME = 20ms;
/// Smaller text than this, in pixels of the layout, has shrunk too far.
constexpr int SMALLEST_SHRUNK_TEXT = 13;

// Lists a parent before its children, depth first. An invisible item is skipped with its whole
// subtree.
void collectVisible(QQuickItem* parent, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : parent->childItems()) {
        if (child->isVisible()) {
            found.append(child);
            collectVisible(child, found);
        }
    }
}

QList<QQuickItem*> visibleBelow(QQuickItem* parent)
{
    QList<QQuickItem*> found;
    collectVisible(parent, found);
    return found;
}

bool isWords(const QQuickItem* item)
{
    // Symbols are text items too, and only their icon font tells them from words.
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty()
           && item->property("font").value<QFont>().family() != "Material Icons";
}

void scrollIntoView(const QQuickItem& item)
{
    for (QQuickItem* area = item.parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item.mapRectToItem(area, item.boundingRect());
        // How far the item sticks out, negative above and positive below. In an area 400 high, an
        // item from 450 to 500 gives 100, and one from -30 to 20 gives -30. The loop then goes on
        // to outer areas, measuring again after the inner one has moved.
        const double hidden =
            std::min(place.top(), 0.0) + std::max(place.bottom() - area->height(), 0.0);
        area->setProperty("contentY", area->property("contentY").toDouble() + hidden);
    }
}

void expectReadable(const QQuickItem& label)
{
    SCOPED_TRACE(label.property("text").toString().toStdString());
    EXPECT_FALSE(label.property("truncated").toBool());
    const double width = label.property("contentWidth").toDouble();
    EXPECT_LE(width, label.width() + 1);

    // What shows of it: a zoomed board, say, reaches beyond its clipping area.
    QRectF place = label.mapRectToScene(label.boundingRect());
    // Climbs to the item named "frame", which must be an ancestor of the label because nothing
    // else ends the loop.
    for (const QQuickItem* area = &label; area->objectName() != "frame";
         area = area->parentItem()) {
        // A flickable's clipping does not count, since the user can scroll to what it hides.
        if (area->clip() && !area->inherits("QQuickFlickable"))
            place &= area->mapRectToScene(area->boundingRect());
    }
    EXPECT_GE(place.left(), -1);
    EXPECT_LE(place.right(), label.window()->width() + 1);

    const int asked = label.property("font").value<QFont>().pixelSize();
    const int shown = label.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    // A text that asks for 30 pixels may shrink to 13, but one that asks for 11 has to keep its
    // 11.
    EXPECT_GE(shown, std::min(asked, SMALLEST_SHRUNK_TEXT));
}

} // namespace

void ScreenTest::ClockedAnimations::start()
{
    // Animation time counts from here, so the origin is taken before the base class marks the
    // driver as running.
    m_start = Clock::current().elapsed();
    QAnimationDriver::start();
}

ScreenTest::~ScreenTest()
{
    stop();
}

void ScreenTest::start(bool sendsCrashReports)
{
    // The driver has to be in place before the application creates its first animation, or that
    // one would follow real time.
    m_animations.install();
    app.emplace();
    window().resize(device.size);
    ASSERT_TRUE(eventually([this] { return app->hasStarted() && window().isActive(); }));
    if (!sendsCrashReports)
        m_recorder.emplace([this](const UncaughtError& error) { uncaught.append(error); });
}

void ScreenTest::stop()
{
    // Makes a second call harmless, as when a derived destructor has already stopped the
    // application.
    if (!app)
        return;
    // The recorder goes before the application, and the animation driver last, after the remaining
    // events have been delivered.
    m_recorder.reset();
    app.reset();
    processEvents();
    m_animations.uninstall();
}

void ScreenTest::open(Screen screen, const QJsonObject& data)
{
    if (!app)
        start();
    model().changeView(screen, data);
    settle();
}

void ScreenTest::advance(Milliseconds span)
{
    // A long wait goes in a few dozen strides: drawing each frame would be slow.
    const Milliseconds stride = std::max(FRAME, span / 25);
    clock.advance(0ms);
    while (span > 0ms) {
        QCoreApplication::sendPostedEvents();
        // The last step is cut to what is left. A span of 50 ms goes as 20, 20 and 10; one of 3 s
        // has a stride of 120 ms and takes 25 steps.
        const Milliseconds step = std::min(span, stride);
        clock.advance(step);
        span -= step;
        if (m_animations.isRunning())
            m_animations.advance();
    }
    processEvents();
    layOut();
}

void ScreenTest::layOut() const
{
    // Sending the request directly makes the window polish and draw now, not when the platform
    // next schedules a frame.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &frame);
}

QString ScreenTest::screen() const
{
    return navigator().currentView()->metaObject()->className();
}

QList<QQuickItem*> ScreenTest::items(const QString& path) const
{
    // Each name narrows the search to the insides of the previous matches. For
    // "alert/titleDisplay" that is the visible items named "alert", and then those named
    // "titleDisplay" below them. An item below two nested matches is listed twice.
    QList<QQuickItem*> found{window().contentItem()};
    for (const QString& name : path.split('/')) {
        QList<QQuickItem*> inside;
        for (QQuickItem* outer : std::as_const(found))
            collectVisible(outer, inside);
        inside.removeIf([&](const QQuickItem* each) { return each->objectName() != name; });
        found = inside;
    }
    return found;
}

QQuickItem& ScreenTest::item(const QString& path) const
{
    const QList<QQuickItem*> found = items(path);
    if (found.isEmpty())
        throw std::runtime_error((screen() + " shows no " + path).toStdString());
    return *found.last();
}

QString ScreenTest::textsIn(const QString& path) const
{
    QStringList texts;
    for (QQuickItem* outer : items(path)) {
        // The outer item is added by hand because `visibleBelow` returns only its descendants, and
        // the path may name a text itself.
        for (const QQuickItem* each : QList{outer} + visibleBelow(outer)) {
            if (isWords(each))
                texts.append(each->property("text").toString());
        }
    }
    return texts.join('|');
}

QString ScreenTest::alertText() const
{
    return shows("alert") ? textOf("alert/titleDisplay") + '|' + textOf("alert/contentText") : "";
}

QPoint ScreenTest::pointOf(const QQuickItem& item, QPointF fraction)
{
    return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()}).toPoint();
}

void ScreenTest::tap(QQuickItem& item, QPointF fraction)
{
    // Positions must be current before the item is scrolled, and the point is worked out only
    // after that.
    layOut();
    scrollIntoView(item);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, pointOf(item, fraction));
    advance();
}

void ScreenTest::type(const QString& path, const QString& text)
{
    tap(path);
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    // Sent as plain text with no key code, so letters that have no `Qt::Key` of their own, such as
    // Cyrillic ones, arrive too.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(letter), {});
    advance();
}

void ScreenTest::press(Qt::Key key)
{
    QTest::keyClick(&window(), key);
    advance();
}

void ScreenTest::inspect(const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    layOut();
    for (const QQuickItem* each : visibleBelow(window().contentItem())) {
        if (isWords(each))
            expectReadable(*each);
    }

    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOTS");
    // The name "lobby" in German at the larger layout is saved as "lobby-de720.png".
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        window().grabWindow().save(
            QString("%1/%2-%3%4.png").arg(folder, name, Texts::lang()).arg(device.size.width()));
    }
}
