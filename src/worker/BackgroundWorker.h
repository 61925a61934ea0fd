#pragma once

#include "worker/AI.h"
#include "worker/MessageChannel.h"

#include <QJsonValue>

#include <memory>
#include <thread>

struct CountResult {
    QList<Placement> results;
    /// As in the command that this answers.
    int clientID = 0;
};

/// Runs the solver on a thread of its own, one command after the other. A command is the list
/// ["startThinking", lower-case words, the board's columns, the rack as one text, an id]; any
/// other message gets no reply. Destroying the worker breaks off the search and ends the thread.
/// The worker does not keep the result channel alive: a reply that nobody can read is not sent.
class BackgroundWorker {
public:
    /// All that the worker shares with the side that starts it.
    struct SharedProperties {
        std::shared_ptr<MessageChannel<QJsonValue>> incomingCommandChannel;
        std::shared_ptr<MessageChannel<CountResult>> resultChannel;
    };

    explicit BackgroundWorker(SharedProperties channels);

private:
    void listen(const std::stop_token& stop) const;
    /// Once for each command sent, though another worker on the channel may have taken it.
    void handleCommandMessage(const std::stop_token& stop) const;
    void runSolver(const QJsonValue& command, const std::stop_token& stop) const;

    const std::shared_ptr<MessageChannel<QJsonValue>> m_commands;
    const std::weak_ptr<MessageChannel<CountResult>> m_results;
    std::jthread m_thread;
};
