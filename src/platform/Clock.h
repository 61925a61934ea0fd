#pragma once

#include "platform/Service.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// Time, and the work that waits for it. Work runs on the clock's thread in the order in which it
/// falls due, and what falls due together runs in the order in which it was scheduled.
/// Schedule it with `Timer` or `Timers`.
class Clock : public Service<Clock> {
public:
    /// The local date and time.
    virtual QDateTime now() const = 0;

    /// The time since the clock was made. It never jumps when the device's date is changed.
    virtual Milliseconds elapsed() const = 0;

protected:
    std::optional<Milliseconds> nextDue() const;
    void runNext();

    /// Called when new work falls due before all other work.
    virtual void nextDueChanged() {}

private:
    friend class Timer;

    using Slot = std::pair<Milliseconds, std::uint64_t>;
    using Agenda = std::map<Slot, std::function<void()>>;

    Slot schedule(Milliseconds delay, std::function<void()> work);

    /// Shared, so that a timer that outlives its clock can tell.
    std::shared_ptr<Agenda> m_agenda = std::make_shared<Agenda>();
    std::uint64_t m_scheduled = 0;
};
