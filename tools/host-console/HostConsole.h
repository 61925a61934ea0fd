#pragma once

#include "controller/server/SinglePlayerController.h"
#include "platform/ManualClock.h"
#include "platform/Random.h"
#include "platform/ShippedFiles.h"
#include "platform/Tasks.h"
#include "platform/Web.h"

#include <QJsonArray>

/// Runs the local host on the manual clock, one request at a time.
class HostConsole : private CommandReceiver {
public:
    /// A request that is answered with an error changes nothing.
    QJsonObject answer(const QByteArray& line);

private:
    /// Fails every request, so that a replay depends on nothing outside.
    class NoWeb : public Web {
        void transfer(const WebRequest& request, Completion complete) override;

        Timers m_answers;
    };

    void carryOut(const QJsonObject& request);
    void open(const QJsonObject& request);
    SinglePlayerController& host() const;
    void handleCommand(const QString& code, const QJsonObject& command) override;

    Installed<ManualClock> m_clock;
    Installed<Random> m_random;
    Installed<ClockedTasks> m_tasks;
    Installed<NoWeb> m_web;
    Installed<ShippedFiles> m_files;

    std::unique_ptr<SinglePlayerController> m_host;
    Milliseconds m_hostStarted = 0ms;
    QJsonArray m_messages;
};
