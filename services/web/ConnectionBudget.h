#pragma once

#include <QString>

#include <list>

/// Bounds the number of connections and the bytes that they hold. When either runs out, the origin
/// that takes the most loses its oldest connection, so idle and slow clients can never keep a
/// newcomer out. For the server's thread only.
class ConnectionBudget {
public:
    static constexpr qsizetype MOST_CONNECTIONS = 512;
    static constexpr qsizetype MOST_BYTES = 48 * 1024 * 1024;

    struct Entry {
        int socket = -1;
        QString origin;
        qsizetype bytes = 0;
        /// Its request is complete and being answered, so it is not dropped.
        bool isServed = false;
        bool isDropped = false;
    };

    Entry& open(int socket, const QString& origin);
    void close(const Entry& entry);

    /// Notes the size of the request that is being read.
    void hold(Entry& entry, qsizetype bytes);
    /// After an answer the connection holds nothing, and counts as new.
    void renew(Entry& entry);

    int servedFor(const QString& origin) const;

private:
    using Weight = qsizetype (*)(const Entry&);

    void keepWithin(qsizetype limit, Weight weightOf);
    std::list<Entry>::iterator find(const Entry& entry);

    /// The oldest first.
    std::list<Entry> m_entries;
};
