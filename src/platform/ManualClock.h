#pragma once

#include "platform/Clock.h"

#include <atomic>

/// Time that passes only when told to, so that a whole game runs in milliseconds and repeats
/// exactly. `now` and `elapsed` may be read from any thread.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 1, 7), QTime(9, 5)));

    QDateTime now() const override { return m_start.addMSecs(elapsed().count()); }
    Milliseconds elapsed() const override { return m_elapsed; }

    /// Lets `span` pass. Work that falls due on the way sees the clock at its own due time.
    void advance(Milliseconds span);

    /// Runs the work that is due next, however far ahead; false when nothing waits.
    bool step();

private:
    QDateTime m_start;
    std::atomic<Milliseconds> m_elapsed = 0ms;
};
