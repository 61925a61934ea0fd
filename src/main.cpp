/*
 * Sets up the desktop program: the Qt application, then the platform services, then Quillory and
 * the event loop. The services are locals of main(), so they are destroyed in reverse order, after
 * Quillory and before the application.
 */
#include "Config.h"
#include "Quillory.h"
#include "platform/AppRun.h"
#include "platform/Dialer.h"
#include "platform/FileSettings.h"
#include "platform/NetworkWeb.h"
#include "platform/Random.h"
#include "platform/ShippedFiles.h"
#include "platform/StopSignals.h"
#include "platform/SystemClock.h"
#include "platform/Tasks.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/KeychainSecretStore.h"
#include "platform/desktop/NoAdverts.h"
#include "platform/desktop/NoSocialSignIn.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Quillory");
    QGuiApplication::setApplicationVersion(Config::VERSION);
    QGuiApplication::setDesktopFileName("quillory");

    Installed<SystemClock> clock;
    Installed<Random> random;
    Installed<ThreadTasks> tasks;
    Installed<NetworkWeb> web(Config::TRUSTED_CERTIFICATE);
    Installed<Dialer> dialer;
    Installed<ShippedFiles> shippedFiles;
    Installed<FileSettings> settings;
    Installed<KeychainSecretStore> secrets;
    Installed<DesktopAudio> audio;
    Installed<DesktopDevice> device;
    Installed<NoAdverts> adverts;
    Installed<NoGoogleSignIn> google;
    Installed<NoAppleSignIn> apple;
    Installed<DesktopPhotoLibrary> photos;
    Installed<DesktopCamera> camera;
    Installed<DesktopMessageBoxes> messageBoxes;
    // Installed last and so the first to go: what hangs on the run, such as ModelLocator, is
    // destroyed while the services above still stand.
    Installed<AppRun> run;

    try {
        // Quitting closes the window, which saves a game under way.
        quitOnStopSignals();
        // Made inside the try, so that a std::exception from its constructor ends in the message
        // below and exit code 1. It lives until exec() returns.
        const Quillory quillory;
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        qCritical("Quillory cannot start: %s", error.what());
        return 1;
    }
}
