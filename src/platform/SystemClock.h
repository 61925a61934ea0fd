#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time, driven by the event loop. `now` and `elapsed` may be read from any thread.
class SystemClock : public Clock {
public:
    SystemClock();

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Milliseconds elapsed() const override { return Milliseconds(m_uptime.elapsed()); }

private:
    void nextDueChanged() override;
    void runDueWork();

    QElapsedTimer m_uptime;
    QTimer m_alarm;
};
