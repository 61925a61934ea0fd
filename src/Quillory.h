#pragma once

#include "platform/Timer.h"
#include "platform/UncaughtErrors.h"
#include "views/AppWindow.h"

#include <QTranslator>

#include <optional>

/// The application: it opens the window on the intro, and starts up the rest once the first frame
/// is on the screen.
class Quillory : public QObject {
    Q_OBJECT

public:
    Quillory();
    ~Quillory() override;

    const AppWindow& window() const { return m_window; }
    bool hasStarted() const { return m_errors.has_value(); }

private:
    void init();
    void uncaughtErrorHandler(const UncaughtError& error);
    /// Lets Qt's own dialogs speak the interface language.
    void translateQt();

    std::optional<Installed<UncaughtErrors>> m_errors;
    AppWindow m_window{Screen::IntroView};
    Timer m_latestStart;
    QTranslator m_qtTexts;
};
