#include "services/StopSignals.h"

#include "services/ServiceError.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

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
        throw ServiceError("Cannot watch for signals: " + qt_error_string());
    auto* notifier = new QSocketNotifier(stopEvent, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}
