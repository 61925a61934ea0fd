#pragma once

#include "platform/Service.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <future>

/// Work too slow for the main thread.
class Tasks : public Service<Tasks> {
public:
    /// Runs `work` elsewhere, then hands its result to `done` on this thread, never before `run`
    /// has returned and only if `owner` still lives. `work` must own all that it touches; an
    /// exception from it is an uncaught error.
    template <typename Work, typename Done>
    void run(Work work, QObject* owner, Done done)
    {
        const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        start([task] { (*task)(); },
              [task, owner = QPointer(owner), done = std::move(done)]() mutable {
                  if (owner)
                      done(task->get_future().get());
              });
    }

private:
    virtual void start(std::function<void()> work, std::function<void()> done) = 0;
};

/// Runs tasks on a pool of threads, and waits for the running ones when it goes.
class ThreadTasks : public Tasks {
public:
    explicit ThreadTasks(int threads = 2) { m_pool.setMaxThreadCount(threads); }
    ~ThreadTasks() override;

private:
    void start(std::function<void()> work, std::function<void()> done) override;

    QObject m_home;
    /// Kept on this thread, so that what a callback holds is never destroyed on another.
    std::list<std::function<void()>> m_waiting;
    QThreadPool m_pool;
};

/// Runs a task at the clock's next step, which makes a run on the manual clock repeatable.
class ClockedTasks : public Tasks {
private:
    void start(std::function<void()> work, std::function<void()> done) override;

    Timers m_timers;
};
