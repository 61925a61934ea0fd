/*
 * Checks timers and background tasks. Most tests move a fake clock by hand, so that due times can
 * be compared exactly; one installs the real system clock, and the last one uses a worker thread
 * and waits for its answer.
 */
#include "platform/SystemClock.h"
#include "support/Support.h"

#include <QThread>

namespace {

using Time = PlatformTest;

TEST_F(Time, WorkRunsInOrderOfDueTimeThenOfScheduling)
{
    QStringList log;
    const auto note = [&](const char* name) {
        return [&, name] { log << name + QString::number(clock.elapsed().count()); };
    };
    Timers timers;
    Timer ticker;
    ticker.repeat(40ms, note("tick"));
    timers.after(50ms, note("a"));
    timers.after(50ms, note("b"));
    // Work scheduled with no delay from inside running work still gets its turn at 10 ms, within
    // the same advance.
    timers.after(10ms, [&] { timers.after(0ms, note("nested")); });
    clock.advance(100ms);
    EXPECT_EQ(log.join(' '), "nested10 tick40 a50 b50 tick80");
    // The ticks fall at 40 and 80 ms, so at 100 ms the one due at 120 is 20 ms away.
    EXPECT_EQ(ticker.remaining(), 20ms);
    EXPECT_EQ(timers.size(), 0U);
}

TEST_F(Time, WorkDiesWithItsTimerEvenFromInside)
{
    int runs = 0;
    auto ticker = std::make_unique<Timer>();
    auto others = std::make_unique<Timers>();
    ticker->repeat(10ms, [&] {
        // The running function destroys its own timer and must still reach the count below. The
        // other timer's work, due at the same moment, dies with its owner.
        ticker.reset();
        others.reset();
        ++runs;
    });
    others->after(10ms, [&] { ++runs; });
    clock.advance(1s);
    EXPECT_EQ(runs, 1);
}

TEST_F(Time, AnExceptionIsReportedAndTimeGoesOn)
{
    Timer ticker;
    ticker.repeat(10ms, [] { throw std::runtime_error("boom"); });
    clock.advance(20ms);
    // Two ticks give two reports, so the first exception did not stop the repetition.
    ASSERT_EQ(uncaught.size(), 2);
    EXPECT_EQ(std::exchange(uncaught, {}).first().message, "boom");
}

TEST_F(Time, TheSystemClockWakesForWorkScheduledAheadOfTheRest)
{
    const Installed<SystemClock> real;
    QStringList log;
    Timers timers;
    timers.after(1h, [&] { log << "late"; });
    // The clock is already set for the late work when "soon" is added from inside a callback, so
    // it has to wake earlier than planned.
    timers.after(1ms, [&] { timers.after(1ms, [&] { log << "soon"; }); });
    ASSERT_TRUE(eventually([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log, QStringList{"soon"});
}

TEST_F(Time, ATaskRunsElsewhereAndAnswersHereUnlessItsOwnerHasGone)
{
    ThreadTasks pool(1);
    auto gone = std::make_unique<QObject>();
    pool.run([] { return 0; }, gone.get(), [](int) { FAIL(); });
    // The owner goes before this thread handles events again, so the answer finds nobody to call.
    gone.reset();

    QThread* worker = nullptr;
    pool.run([] { return QThread::currentThread(); }, &run,
             [&](QThread* thread) {
                 EXPECT_EQ(QThread::currentThread(), run.thread());
                 worker = thread;
             });
    ASSERT_TRUE(eventually([&] { return worker != nullptr; }));
    EXPECT_NE(worker, run.thread());
}

} // namespace
