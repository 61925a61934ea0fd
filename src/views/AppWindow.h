#pragma once

#include "model/Navigation.h"

#include <memory>

class QQmlEngine;
class QQuickWindow;
class ScreenNavigator;

/// The one window, with its navigator. A run-time error in any layout is an uncaught error.
class AppWindow : public QObject {
    Q_OBJECT

public:
    /// Throws when the window's layout cannot be loaded.
    explicit AppWindow(Screen firstScreen);
    ~AppWindow() override;

    QQuickWindow& quickWindow() const { return *m_window; }
    ScreenNavigator& navigator() const { return *m_navigator; }

Q_SIGNALS:
    void firstFrameShown();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // In this order, so that every layout goes before what it binds to.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ScreenNavigator> m_navigator;
    std::unique_ptr<QQuickWindow> m_window;
    bool m_hasShownFrame = false;
};
