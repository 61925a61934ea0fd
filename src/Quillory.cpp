/*
 * Starts the game, keeps Qt's own texts in the player's language and reports uncaught errors. The
 * constructor loads the translation and then waits for the window's first frame or a timer,
 * whichever comes first, to run init(). That sets up the error handler before the rest, and the
 * handler posts each report to the web API and writes the error to the trace.
 */
#include "Quillory.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/UtilsAPI.h"
#include "model/ModelLocator.h"
#include "platform/Device.h"
#include "platform/Web.h"
#include "utils/AdUtils.h"
#include "utils/IAP2.h"
#include "utils/SoundUtils.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

/// A window that opens out of sight draws no frame, yet the menu after the intro needs its texts.
constexpr Milliseconds LATEST_START = 2s;

} // namespace

Quillory::Quillory()
{
    translateQt();
    Texts::setLangListener([this] { translateQt(); });
    // Both the frame and the timer call this, so the later one has to find the start done.
    const auto startOnce = [this] {
        if (!hasStarted())
            guarded("start-up", [this] { init(); });
    };
    connect(&m_window, &AppWindow::firstFrameShown, this, startOnce);
    m_latestStart.start(LATEST_START, startOnce);
}

Quillory::~Quillory()
{
    // The listener captures this object and would otherwise be called after its end.
    Texts::setLangListener({});
}

void Quillory::init()
{
    // Comes first, so that errors in the steps below reach the handler.
    m_errors.emplace([this](const UncaughtError& error) { uncaughtErrorHandler(error); });
    Device::current().keepAwake();
    ModelLocator::getInstance();
    AdUtils::setUp();
    IAP2::getInstance();
    Texts::loadGameTexts();
    SoundUtils::instance().playMusic();
}

void Quillory::translateQt()
{
    // The one translator is loaded anew for each language, so it is taken out before. If neither
    // catalogue loads, it stays out and Qt shows its untranslated texts.
    QCoreApplication::removeTranslator(&m_qtTexts);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_" gathers the catalogues of all modules; a system may ship that of the base alone.
    if (m_qtTexts.load("qt_" + Texts::lang(), folder)
        || m_qtTexts.load("qtbase_" + Texts::lang(), folder))
        QCoreApplication::installTranslator(&m_qtTexts);
}

void Quillory::uncaughtErrorHandler(const UncaughtError& error)
{
    const Device& device = Device::current();
    // All five values go in with one call, so a "%1" inside the error's own message is not
    // replaced.
    const QString message = QString("[%1 | %2 | %3]%4|%5")
                                .arg(device.appVersion(), device.manufacturer(), device.osName(),
                                     error.message, error.origin);

    // An error whose text contains this word is only traced, not sent.
    if (!message.contains("reporterror")) {
        const int userID = ModelLocator::getInstance().loggedUserID();
        // The trace is read before this error is added to it below, so the message is put in
        // front.
        const FormFields report{
            {"msg", message + "\n TRACES:\n" + UtilsAPI::traceTexts()},
            {"image", ""},
            {"username", "UserID:" + QString::number(userID)},
            {"subject", "QY Exception"},
            {"game", Config::GAME_ID},
            {"version", device.appVersion()},
            {"os", Config::OS},
        };
        Web::current().send({.url = Config::ERROR_URL, .fields = report}, this);
    }
    UtilsAPI::traceText("Runtime error: " + message);
}
