/*
 * Keeps one single-shot alarm set for the earliest work.
 */
#include "platform/SystemClock.h"

#include <algorithm>

SystemClock::SystemClock()
{
    m_uptime.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { runDueWork(); });
}

void SystemClock::nextDueChanged()
{
    // Work 30 hours away rings first after 24, finds nothing due and sets the alarm for the rest.
    if (const auto due = nextDue())
        m_alarm.start(std::clamp<Milliseconds>(*due - elapsed(), 0ms, 24h));
}

void SystemClock::runDueWork()
{
    const Milliseconds start = elapsed();
    for (auto due = nextDue(); due && *due <= start; due = nextDue())
        runNext();
    nextDueChanged();
}
