/*
 * Builds the window from its layout, opens the first screen in it and announces the first frame.
 * Fonts, import path and error reporting are set up before any layout loads. Later, close events
 * are put to the current screen, which may refuse them.
 */
#include "views/AppWindow.h"

#include "platform/Device.h"
#include "platform/UncaughtErrors.h"
#include "views/Layouts.h"
#include "views/ScreenNavigator.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>

// A statically linked QML plugin has to be imported by name, or its types are not registered.
Q_IMPORT_QML_PLUGIN(QuilloryPlugin)

namespace {

void loadFonts()
{
    for (QDirIterator font(":/fonts"); font.hasNext();)
        QFontDatabase::addApplicationFont(font.next());
}

/// The layout's own size, or as much of it as leaves room for the desktop's bars and frame.
QSize fittingSize(const QScreen& screen)
{
    const QSize layout = Device::current().layoutSize();
    // Only ever shrinks. A layout of 1000 by 2000 with 1600 by 1000 available is bounded to 1000
    // by 920, and keeping its shape makes it 460 by 920.
    return layout.scaled(layout.boundedTo(screen.availableSize() * 0.92), Qt::KeepAspectRatio);
}

void reportQmlErrors(const QList<QQmlError>& errors)
{
    for (const QQmlError& error : errors) {
        UncaughtErrors::report(
            {error.description(), error.url().toString() + ':' + QString::number(error.line())});
    }
}

} // namespace

AppWindow::AppWindow(Screen firstScreen)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_navigator(std::make_unique<Guarded<ScreenNavigator>>())
{
    loadFonts();
    m_engine->addImportPath("qrc:/qml");
    connect(m_engine.get(), &QQmlEngine::warnings, reportQmlErrors);

    m_window = createLayout<QQuickWindow>(*m_engine, "AppLayout.qml",
                                          {{"navigator", QVariant::fromValue(m_navigator.get())}});
    // Screens go into the navigator's stage, so the window's layout has to exist first.
    m_navigator->open(firstScreen);

    // A frame is told from the render thread, and several may be on their way.
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            // Disconnecting stops further frames; the flag drops those already queued.
            m_window->disconnect(this);
            if (!std::exchange(m_hasShownFrame, true))
                Q_EMIT firstFrameShown();
        },
        Qt::QueuedConnection);

    m_window->installEventFilter(this);
    m_window->setIcon(QIcon(":/assets/quillory.png"));
    m_window->resize(fittingSize(*m_window->screen()));
    m_window->show();
}

AppWindow::~AppWindow()
{
    // Left to the members' destructors, the window would go first, and the stage with it, while
    // the pages still held their layouts.
    m_navigator->close();
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event)
{
    bool mayClose = true;
    if (event->type() == QEvent::Close)
        guarded("window", [&] { mayClose = m_navigator->currentView()->onCloseRequested(); });
    if (mayClose)
        return QObject::eventFilter(watched, event);
    // An ignored close event leaves the window open, and returning true keeps the event from the
    // window's own handler.
    event->ignore();
    return true;
}
