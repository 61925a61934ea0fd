/*
 * Starts the services: it reads the options, prepares the process, opens the store, sets up the
 * web API and the game server on it, and runs the event loop until the program is told to quit. An
 * exception on the way is printed and gives a failing exit code.
 */
#include "Config.h"
#include "platform/Random.h"
#include "platform/ShippedFiles.h"
#include "platform/StopSignals.h"
#include "platform/SystemClock.h"
#include "platform/Tasks.h"
#include "platform/UncaughtErrors.h"
#include "services/Options.h"
#include "services/game/GameServer.h"
#include "services/store/Store.h"
#include "services/web/WebApi.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

void prepareProcess()
{
    // The database is for this user's eyes only.
    umask(S_IRWXG | S_IRWXO);
    // Without this, writing to a connection that the other side has closed could end the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    quitOnStopSignals();

    // Every player takes a descriptor, and the customary allowance is 1,024.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    qSetMessagePattern("%{time yyyy-MM-dd hh:mm:ss} %{message}");
}

int serve(const Options& options)
{
    const Installed<UncaughtErrors> errors(
        [](const UncaughtError& error) { qWarning().noquote() << error.message; });
    const Installed<SystemClock> clock;
    const Installed<Random> random;
    const Installed<ShippedFiles> files;
    const Installed<ThreadTasks> tasks;

    // The three are destroyed in reverse order: the game server goes before the web API whose
    // method it calls, and the store goes last.
    Store store(options.dataFolder);
    const WebApi web(store, options.web);
    const GameServer game(store, std::bind_front(&WebApi::descriptionOf, &web), options.address,
                          options.gamePort);

    std::cout << "ready game-port=" << game.port() << " web-port=" << web.port() << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(Config::VERSION);
    try {
        const Options options = Options::parse(QCoreApplication::arguments());
        prepareProcess();
        return serve(options);
    } catch (const std::exception& error) {
        std::cerr << "quillory-services: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
