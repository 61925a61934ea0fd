/*
 * Puts work on the current clock's agenda and keeps its slot as the key for finding or removing
 * it. The agenda is held weakly, so once the clock is gone a timer is simply inactive.
 */
#include "platform/Timer.h"

#include <algorithm>

void Timer::start(Milliseconds delay, std::function<void()> work)
{
    stop();
    Clock& clock = Clock::current();
    m_agenda = clock.m_agenda;
    m_slot = clock.schedule(delay, std::move(work));
}

void Timer::repeat(Milliseconds period, std::function<void()> work)
{
    start(period, [this, period, work = std::move(work)] {
        // Set again before the work runs, so that the work itself can stop the repetition.
        repeat(period, work);
        work();
    });
}

void Timer::stop()
{
    if (const auto agenda = std::exchange(m_agenda, {}).lock())
        agenda->extract(m_slot); // Destroyed outside the map: the work may own other timers.
}

bool Timer::isActive() const
{
    const auto agenda = m_agenda.lock();
    return agenda && agenda->contains(m_slot);
}

Milliseconds Timer::remaining() const
{
    return isActive() ? std::max(m_slot.first - Clock::current().elapsed(), 0ms) : 0ms;
}

void Timers::after(Milliseconds delay, std::function<void()> work)
{
    const auto timer = m_timers.emplace(m_timers.end());
    timer->start(delay, [this, timer, work = std::move(work)] {
        // Erased first, since the work may clear the list or destroy its owner.
        m_timers.erase(timer);
        work();
    });
}
