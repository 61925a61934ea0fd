/*
 * Keeps, for each key, the times at which its turns lapse. take() appends one, and the destructor
 * of the returned Turn removes one unless it was kept; one mutex guards both.
 */
#include "services/web/RateLimit.h"

#include "services/web/Http.h"

RateLimit::Turn::Turn(RateLimit& limit, QString key)
    : m_limit(limit)
    , m_key(std::move(key))
{
}

RateLimit::Turn::~Turn()
{
    if (!m_isKept)
        m_limit.giveBack(m_key);
}

RateLimit::RateLimit(int turns, Milliseconds window)
    : m_turns(turns)
    , m_window(window)
{
}

RateLimit::Turn RateLimit::take(const QString& key)
{
    const std::scoped_lock lock(m_mutex);
    const Milliseconds now = Clock::current().elapsed();
    // At most once a minute, keys without a running turn go, or the map would grow with each new
    // key.
    if (now >= m_nextSweep) {
        m_taken.removeIf([now](auto entry) { return entry->isEmpty() || entry->last() <= now; });
        m_nextSweep = now + 1min;
    }

    QList<Milliseconds>& taken = m_taken[key];
    while (!taken.isEmpty() && taken.first() <= now)
        taken.removeFirst();
    if (taken.size() >= m_turns)
        throw Refusal(HttpStatus::TooManyRequests);
    taken.append(now + m_window);
    return {*this, key};
}

void RateLimit::giveBack(const QString& key)
{
    const std::scoped_lock lock(m_mutex);
    // The sweep may have dropped the key since the turn was taken.
    if (const auto taken = m_taken.find(key); taken != m_taken.end() && !taken->isEmpty())
        taken->removeLast();
}
