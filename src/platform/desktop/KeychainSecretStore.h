#pragma once

#include "platform/Clock.h"
#include "platform/SecretStore.h"

/// The desktop's keychain. There is deliberately no fallback to a file.
class KeychainSecretStore : public SecretStore {
public:
    /// Without a secret service a job never ends; with one, the user may be typing its password.
    static constexpr Milliseconds TIME_LIMIT = 30s;

    void read(QObject* owner, Reader done) override;
    void write(const QString& secret) override;
};
