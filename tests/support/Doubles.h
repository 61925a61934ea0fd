#pragma once

#include "platform/Dialer.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "platform/Timer.h"
#include "platform/Web.h"

#include <QJsonObject>

/// Holds every request until the test answers it.
class ScriptedWeb : public Web {
public:
    struct Call : WebRequest {
        /// A null string when the request has no such field.
        QString field(const QString& name) const;
    };

    /// All that was ever sent, oldest first.
    QList<Call> requests;

    int unanswered() const { return static_cast<int>(m_open.size()); }

    // Both end the oldest open request whose address contains `urlPart`.
    void reply(const QByteArray& body, const QString& urlPart = {});
    void fail(int status, const QString& urlPart = {});

private:
    void transfer(const WebRequest& request, Completion complete) override;
    void end(const QString& urlPart, const Outcome& outcome);

    QList<std::pair<QString, Completion>> m_open;
};

class MemorySettings : public Settings {
public:
    QJsonValue value(const QString& key) const override { return values.value(key); }
    void setValue(const QString& key, const QJsonValue& value) override
    {
        values.insert(key, value);
    }
    bool flush() override;

    QJsonObject values;
    /// What would have survived a kill.
    QJsonObject flushed;
    bool diskIsFull = false;
};

/// Answers at the clock's next step.
class MemorySecretStore : public SecretStore {
public:
    void read(QObject* owner, Reader done) override;
    void write(const QString& value) override;

    std::optional<QString> secret;
    bool hasKeychain = true;

private:
    Timers m_answers;
};

/// Leads every connection to loopback.
class LoopbackDialer : public Dialer {
public:
    void dial(QTcpSocket& socket, const QString& host, quint16 askedPort) override;

    /// When set, it replaces the port asked for.
    quint16 port = 0;
    /// As if the packets vanished: attempts neither succeed nor fail.
    bool isBlackHole = false;
    /// "host:port" of every attempt.
    QStringList dialed;
};
