#include "platform/Clock.h"

#include "platform/UncaughtErrors.h"

#include <algorithm>

std::optional<Milliseconds> Clock::nextDue() const
{
    if (m_agenda->empty())
        return std::nullopt;
    return m_agenda->begin()->first.first;
}

void Clock::runNext()
{
    // Taken off the agenda first: the work may restart or destroy its own timer.
    const auto next = m_agenda->extract(m_agenda->begin());
    guarded("timer", next.mapped());
}

Clock::Slot Clock::schedule(Milliseconds delay, std::function<void()> work)
{
    const Slot slot{elapsed() + std::max(delay, 0ms), ++m_scheduled};
    const auto entry = m_agenda->emplace(slot, std::move(work)).first;
    if (entry == m_agenda->begin())
        nextDueChanged();
    return slot;
}
