#include "platform/desktop/KeychainSecretStore.h"

#include "platform/Timer.h"
#include "platform/UncaughtErrors.h"
#include "platform/desktop/SessionBus.h"

#include <qt6keychain/keychain.h>

namespace {

constexpr auto SERVICE = "Quillory";
constexpr auto KEY = "password";

/// Waits for a secret, but not for good. It is the child of whoever asked.
class PendingRead : public QObject {
public:
    PendingRead(QObject* owner, SecretStore::Reader done, Milliseconds limit)
        : QObject(owner)
        , m_done(std::move(done))
    {
        m_deadline.start(limit, [this] { end(std::nullopt); });
    }

    void await(QKeychain::ReadPasswordJob* job)
    {
        m_finished = connect(job, &QKeychain::Job::finished, this, [this, job] {
            const bool found = job->error() == QKeychain::NoError;
            end(found ? std::optional(job->textData()) : std::nullopt);
        });
        job->start();
    }

private:
    void end(const std::optional<QString>& secret)
    {
        disconnect(m_finished);
        m_deadline.stop();
        deleteLater();
        guarded("keychain", [done = std::move(m_done), &secret] { done(secret); });
    }

    SecretStore::Reader m_done;
    QMetaObject::Connection m_finished;
    Timer m_deadline;
};

/// The job deletes itself when it ends. It has no parent, since the keychain calls back into it
/// however late.
template <typename Job>
Job* newJob()
{
    auto* job = new Job(SERVICE);
    job->setKey(KEY);
    job->setInsecureFallback(false);
    return job;
}

} // namespace

void KeychainSecretStore::read(QObject* owner, Reader done)
{
    auto* pending = new PendingRead(owner, std::move(done), hasSessionBus() ? TIME_LIMIT : 0ms);
    if (hasSessionBus())
        pending->await(newJob<QKeychain::ReadPasswordJob>());
}

void KeychainSecretStore::write(const QString& secret)
{
    if (!hasSessionBus())
        return;
    auto* job = newJob<QKeychain::WritePasswordJob>();
    job->setTextData(secret);
    job->start();
}
