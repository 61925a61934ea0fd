#pragma once

#include "platform/Clock.h"

#include <list>

/// One piece of deferred work on the current clock. The work dies with the timer, so a timer that
/// is a member may safely capture `this`. Starting a timer replaces what it was waiting for.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }

    void start(Milliseconds delay, std::function<void()> work);
    void repeat(Milliseconds period, std::function<void()> work);
    void stop();

    bool isActive() const;
    Milliseconds remaining() const;

private:
    Q_DISABLE_COPY_MOVE(Timer)

    std::weak_ptr<Clock::Agenda> m_agenda;
    Clock::Slot m_slot;
};

/// Any number of one-shot timers that die with their owner.
class Timers {
public:
    void after(Milliseconds delay, std::function<void()> work);
    void stop() { m_timers.clear(); }

    std::size_t size() const { return m_timers.size(); }

private:
    std::list<Timer> m_timers;
};
