/*
 * Handles what all screens share in being shown and removed, and in opening pop-ups. The navigator
 * owns the pop-ups; a screen remembers just the latest. Since pop-ups go through the navigator,
 * show has to come first.
 */
#include "views/MobileView.h"

#include "platform/UncaughtErrors.h"
#include "views/AlertMsg.h"
#include "views/ScreenNavigator.h"

void MobileView::alert(const QString& content, const QString& title, bool modal, bool closeOnHide)
{
    open(std::make_unique<Guarded<AlertMsg>>(content, title, modal, closeOnHide));
}

void MobileView::alertInput(const QString& errContentText, const QString& content,
                            const QString& title, bool modal, InputCallback callback,
                            bool closeOnHide)
{
    auto prompt = std::make_unique<Guarded<AlertMsg>>(content, title, modal, closeOnHide);
    prompt->askForInput(errContentText, visit(), std::move(callback));
    open(std::move(prompt));
}

void MobileView::show(ScreenNavigator& navigator, const QJsonObject& data)
{
    // Set before onShow, which may already want to open a pop-up.
    m_navigator = &navigator;
    model().currentNavigator = &navigator;
    onShow(data);
}

void MobileView::remove()
{
    // Input pop-ups that stay open lose their owner here, so their button then closes them without
    // calling back.
    m_visit.reset();
    m_timers.stop();
    if (m_lastAlert && m_lastAlert->removeOnHide())
        m_lastAlert->close();
    onRemove();
}

void MobileView::open(std::unique_ptr<AlertMsg> alert)
{
    m_lastAlert = m_navigator->openAlert(std::move(alert));
}
