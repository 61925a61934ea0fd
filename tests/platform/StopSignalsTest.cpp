/*
 * Checks, in child processes, that stop signals end the event loop normally and that an ignored
 * hang-up stays ignored.
 */
#include "platform/StopSignals.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(StopSignalsDeathTest, EndTheEventLoopInOrder)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        const auto runUntilStopped = [number] {
            std::signal(number, SIG_DFL);
            quitOnStopSignals();
            // The signal comes before the loop starts and must still end it. Exit code 0 shows
            // that exec() returned instead of the signal killing the process.
            std::raise(number);
            std::_Exit(QCoreApplication::exec());
        };
        EXPECT_EXIT(runUntilStopped(), testing::ExitedWithCode(0), "") << "signal " << number;
    }
}

TEST(StopSignalsDeathTest, AProgramStartedWithNohupOutlivesItsTerminal)
{
    const auto hangUp = [] {
        std::signal(SIGHUP, SIG_IGN);
        quitOnStopSignals();
        // signal() returns the handler that was in place until now.
        std::_Exit(std::signal(SIGHUP, SIG_DFL) == SIG_IGN ? 0 : 1);
    };
    EXPECT_EXIT(hangUp(), testing::ExitedWithCode(0), "");
}

} // namespace
