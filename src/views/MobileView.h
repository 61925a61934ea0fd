#pragma once

#include "model/ModelLocator.h"
#include "platform/Timer.h"

#include <QJsonObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AlertMsg;
class ScreenNavigator;

/// Base of every screen's behaviour. Its layout gets it as the property `view`.
class MobileView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    using InputCallback = std::function<void(const QString&)>;

    /// With `closeOnHide` the pop-up goes with this screen, if it is the screen's latest.
    void alert(const QString& content, const QString& title = {}, bool modal = true,
               bool closeOnHide = true);

    /// Asks for a name of 4 to 15 symbols.
    void alertInput(const QString& errContentText, const QString& content,
                    const QString& title = {}, bool modal = true, InputCallback callback = {},
                    bool closeOnHide = true);

    // What the navigator tells a screen, in this order.
    void show(ScreenNavigator& navigator, const QJsonObject& data);
    /// The screen has slid in.
    virtual void onViewActivate() {}
    void remove();

    /// True when the screen has used the key up.
    virtual bool onBackPressed() { return false; }
    /// False keeps the window open.
    virtual bool onCloseRequested() { return true; }

protected:
    /// `data` is what `changeView` was given.
    virtual void onShow(const QJsonObject& data) = 0;
    virtual void onRemove() {}

    static ModelLocator& model() { return ModelLocator::getInstance(); }

    /// The owner to give to replies and listeners. It goes when the screen is replaced, while the
    /// screen itself lingers for the slide.
    QObject* visit() const { return m_visit.get(); }
    /// These stop at that same moment.
    Timers& timers() { return m_timers; }

private:
    void open(std::unique_ptr<AlertMsg> alert);

    ScreenNavigator* m_navigator = nullptr;
    std::unique_ptr<QObject> m_visit = std::make_unique<QObject>();
    Timers m_timers;
    QPointer<AlertMsg> m_lastAlert;
};
