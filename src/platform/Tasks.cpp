/*
 * Runs work on a pool thread and posts its callback to the home thread, or runs both in one clock
 * step.
 */
#include "platform/Tasks.h"

#include "platform/UncaughtErrors.h"

ThreadTasks::~ThreadTasks()
{
    // Drops tasks not yet begun; running ones must end while the members they use still exist.
    m_pool.clear();
    m_pool.waitForDone();
}

void ThreadTasks::start(std::function<void()> work, std::function<void()> done)
{
    const auto entry = m_waiting.insert(m_waiting.end(), std::move(done));
    m_pool.start([this, entry, work = std::move(work)] {
        work();
        QMetaObject::invokeMethod(&m_home, [this, entry] {
            guarded("background task", *entry);
            m_waiting.erase(entry);
        });
    });
}

void ClockedTasks::start(std::function<void()> work, std::function<void()> done)
{
    m_timers.after(0ms, [work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}
