/*
 * Replaces screens with a slide and keeps the pop-ups above them. A push waits on a zero timer;
 * then replace retires the old page, builds the new one and starts the slide, at whose end the old
 * page is destroyed and the new one activated. Only one page can be leaving at a time.
 */
#include "views/ScreenNavigator.h"

#include "platform/UncaughtErrors.h"
#include "views/Layouts.h"
#include "views/Screens.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace {

Q_LOGGING_CATEGORY(screensCategory, "quillory.screens", QtInfoMsg)

} // namespace

void ScreenNavigator::Page::clear()
{
    // The layout binds to the view, so it has to go first.
    layout.reset();
    view.reset();
}

void ScreenNavigator::open(Screen screen)
{
    replace(screen, {}, Slide::Left);
}

void ScreenNavigator::close()
{
    // A push still waiting would otherwise open a screen after the close.
    m_push.stop();
    m_slide.stop();
    Q_EMIT slideEnded();
    m_alerts.clear();
    m_leaving.clear();
    m_current.clear();
}

void ScreenNavigator::pushView(Screen screen, const QJsonObject& data, Slide slide)
{
    // Runs once the caller has returned, so a view that asks for its own replacement is not
    // removed in the middle of its method.
    m_push.start(0ms, [=, this] { replace(screen, data, slide); });
}

AlertMsg* ScreenNavigator::openAlert(std::unique_ptr<AlertMsg> alert)
{
    connect(alert.get(), &AlertMsg::closed, this,
            [this, self = alert.get()] { m_alerts.remove(self); });
    return m_alerts.append(std::move(alert));
}

bool ScreenNavigator::goBack()
{
    if (m_alerts.count() > 0) {
        m_alerts.items().constLast()->close();
        return true;
    }
    // While a push waits, the key counts as used, so the outgoing screen does not act on it.
    return m_push.isActive() || m_current.view->onBackPressed();
}

void ScreenNavigator::replace(Screen screen, const QJsonObject& data, Slide slide)
{
    const ScreenEntry& entry = entryOf(screen);
    // Frees the place of the leaving page. The page that was still sliding in becomes the next to
    // leave, without ever being activated.
    if (m_slide.isActive())
        endSlide();
    m_leaving = std::exchange(m_current, {});
    if (m_leaving.layout) {
        m_leaving.layout->setEnabled(false);
        m_leaving.view->remove();
    }

    // Shown before it is laid out, so that its controls are born with their values.
    m_current.view = entry.createView();
    guarded(entry.layout, [&] { m_current.view->show(*this, data); });
    m_current.layout = createLayout<QQuickItem>(
        *qmlEngine(stage()), entry.layout,
        {{"view", QVariant::fromValue(currentView())}, {"parent", QVariant::fromValue(stage())}});
    m_current.layout->setFocus(true);

    // The first screen has nothing to slide against.
    if (!m_leaving.layout)
        return activate();
    Q_EMIT slideStarted(m_leaving.layout.get(), currentLayout(), slide == Slide::Left ? 1 : -1);
    m_slide.start(SLIDE_TIME, [this] {
        endSlide();
        activate();
    });
}

void ScreenNavigator::endSlide()
{
    m_slide.stop();
    Q_EMIT slideEnded();
    m_leaving.clear();
}

void ScreenNavigator::activate()
{
    qCDebug(screensCategory) << "Showing" << currentView()->metaObject()->className();
    currentView()->onViewActivate();
}
