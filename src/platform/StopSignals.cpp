#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <system_error>

namespace {

int stopEvent = -1;

// Hardly anything may be called from a signal handler, so it only wakes the event loop.
void onStopSignal(int)
{
    const int interruptedError = errno;
    eventfd_write(stopEvent, 1);
    errno = interruptedError;
}

} // namespace

void quitOnStopSignals()
{
    stopEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopEvent < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot watch for signals");
    auto* notifier = new QSocketNotifier(stopEvent, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    // Whoever started us with nohup wants us to outlive the terminal.
    if (std::signal(SIGHUP, onStopSignal) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}
