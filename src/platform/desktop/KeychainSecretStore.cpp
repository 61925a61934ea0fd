#include "platform/desktop/KeychainSecretStore.h"

#include "platform/Timer.h"
#include "platform/UncaughtErrors.h"

#include <qt6keychain/keychain.h>

namespace {

constexpr auto SERVICE = "Quillory";
constexpr auto KEY = "password";

/// Waits for one job's secret, but not for good. It is the child of whoever asked.
class PendingRead : public QObject {
public:
    PendingRead(QKeychain::ReadPasswordJob* job, QObject* owner, SecretStore::Reader done)
        : QObject(owner)
        , m_done(std::move(done))
    {
        m_finished = connect(job, &QKeychain::Job::finished, this, [this, job] {
            const bool found = job->error() == QKeychain::NoError;
            end(found ? std::optional(job->textData()) : std::nullopt);
        });
        m_deadline.start(KeychainSecretStore::TIME_LIMIT, [this] { end(std::nullopt); });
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
    auto* job = newJob<QKeychain::ReadPasswordJob>();
    new PendingRead(job, owner, std::move(done));
    job->start();
}

void KeychainSecretStore::write(const QString& secret)
{
    auto* job = newJob<QKeychain::WritePasswordJob>();
    job->setTextData(secret);
    job->start();
}
