/*
 * Keeps the connections in a list ordered by age and, when a limit is passed, shuts down sockets
 * until the rest fits. Both limits share one routine, which takes a function that weighs an entry:
 * one per connection, or the bytes it holds. A dropped entry weighs nothing but stays in the list
 * until it is closed, so the reference that opening returned remains valid up to then.
 */
#include "services/web/ConnectionBudget.h"

#include <QHash>

#include <sys/socket.h>

ConnectionBudget::Entry& ConnectionBudget::open(int socket, const QString& origin)
{
    m_entries.push_back({socket, origin});
    keepWithin(MOST_CONNECTIONS, [](const Entry&) { return qsizetype{1}; });
    return m_entries.back();
}

void ConnectionBudget::close(const Entry& entry)
{
    m_entries.erase(find(entry));
}

void ConnectionBudget::hold(Entry& entry, qsizetype bytes)
{
    entry.bytes = bytes;
    keepWithin(MOST_BYTES, [](const Entry& held) { return held.bytes; });
}

void ConnectionBudget::renew(Entry& entry)
{
    entry.bytes = 0;
    // Relinks the node instead of copying it, so the entry becomes the newest while references to
    // it stay valid.
    m_entries.splice(m_entries.end(), m_entries, find(entry));
}

int ConnectionBudget::servedFor(const QString& origin) const
{
    return std::ranges::count_if(
        m_entries, [&](const Entry& entry) { return entry.isServed && entry.origin == origin; });
}

void ConnectionBudget::keepWithin(qsizetype limit, Weight weightOf)
{
    const auto taken = [weightOf](const Entry& entry) {
        return entry.isDropped ? 0 : weightOf(entry);
    };
    qsizetype total = 0;
    for (const Entry& entry : m_entries)
        total += taken(entry);

    while (total > limit) {
        QHash<QString, qsizetype> shares;
        for (const Entry& entry : m_entries)
            shares[entry.origin] += taken(entry);
        const auto blame = [&](const Entry& entry) {
            return entry.isServed || taken(entry) == 0 ? 0 : shares.value(entry.origin);
        };
        // Among equals max_element returns the first, which is the oldest entry of the origin to
        // blame.
        Entry& victim = *std::ranges::max_element(m_entries, {}, blame);
        // What is left is being served or weighs nothing, so the limit stays exceeded rather than
        // an answer being cut off.
        if (blame(victim) == 0)
            return;
        total -= taken(victim);
        victim.isDropped = true;
        // The server finds the socket ended, and closes it as it would any other.
        shutdown(victim.socket, SHUT_RDWR);
    }
}

std::list<ConnectionBudget::Entry>::iterator ConnectionBudget::find(const Entry& entry)
{
    return std::ranges::find_if(m_entries, [&](const Entry& other) { return &other == &entry; });
}
