#pragma once

#include "client/core/utils/Observable.h"
#include "model/Navigation.h"
#include "model/ObjectList.h"
#include "platform/Timer.h"
#include "views/AlertMsg.h"
#include "views/MobileView.h"

#include <QQuickItem>

/// Shows the current screen and the pop-ups above it. A replaced screen stops acting at once and
/// is destroyed when it has slid out.
class ScreenNavigator : public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes it")
    /// The item that holds the screens' layouts.
    EDITABLE(QQuickItem*, stage, setStage, nullptr)
    Q_PROPERTY(ObjectListModel* alerts READ alerts CONSTANT)
    Q_PROPERTY(int slideMs READ slideMs CONSTANT)

public:
    static constexpr Milliseconds SLIDE_TIME = 280ms;

    /// Shows the first screen at once.
    void open(Screen screen);
    /// Destroys screens and pop-ups, while the stage is still there.
    void close();

    /// Of several pushes in one step only the last is shown.
    void pushView(Screen screen, const QJsonObject& data, Slide slide) override;

    MobileView* currentView() const { return m_current.view.get(); }
    QQuickItem* currentLayout() const { return m_current.layout.get(); }
    ObjectList<AlertMsg>* alerts() { return &m_alerts; }
    static int slideMs() { return SLIDE_TIME.count(); }

    AlertMsg* openAlert(std::unique_ptr<AlertMsg> alert);

    /// The back key closes the top pop-up, or else goes to the screen. False leaves the key to the
    /// platform.
    Q_INVOKABLE bool goBack();

Q_SIGNALS:
    /// `side` is where the new layout comes from: 1 for the right, -1 for the left.
    void slideStarted(QQuickItem* from, QQuickItem* to, int side);
    void slideEnded();

private:
    struct Page {
        std::unique_ptr<MobileView> view;
        std::unique_ptr<QQuickItem> layout;

        void clear();
    };

    void replace(Screen screen, const QJsonObject& data, Slide slide);
    void endSlide();
    void activate();

    ObjectList<AlertMsg> m_alerts;
    Page m_current;
    Page m_leaving;
    Timer m_push;
    Timer m_slide;
};
