#pragma once

#include "platform/Clock.h"

#include <QHash>

#include <mutex>

/// Allows each key so many turns within any stretch of time. Safe on any thread.
class RateLimit {
public:
    /// A turn that is given back unless it is kept. It is taken before the slow work, so that
    /// requests that run side by side cannot exceed the limit together.
    class [[nodiscard]] Turn {
    public:
        ~Turn();
        void keep() { m_isKept = true; }

    private:
        friend class RateLimit;
        Turn(RateLimit& limit, QString key);
        Q_DISABLE_COPY_MOVE(Turn)

        RateLimit& m_limit;
        QString m_key;
        bool m_isKept = false;
    };

    RateLimit(int turns, Milliseconds window);

    /// Throws a `Refusal` when the key has no turn left.
    Turn take(const QString& key);

private:
    void giveBack(const QString& key);

    const int m_turns;
    const Milliseconds m_window;
    std::mutex m_mutex;
    /// When each turn lapses, the earliest first.
    QHash<QString, QList<Milliseconds>> m_taken;
    Milliseconds m_nextSweep{};
};
