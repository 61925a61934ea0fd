/*
 * Moves time from one due moment to the next, running the work found there.
 */
#include "platform/ManualClock.h"

ManualClock::ManualClock(QDateTime start)
    : m_start(std::move(start))
{
}

void ManualClock::advance(Milliseconds span)
{
    const Milliseconds end = elapsed() + span;
    // Asked anew each round, since work may schedule more within the span.
    for (auto due = nextDue(); due && *due <= end; due = nextDue())
        step();
    m_elapsed = end;
}

bool ManualClock::step()
{
    const auto due = nextDue();
    if (!due)
        return false;
    m_elapsed = *due;
    runNext();
    return true;
}
