#pragma once

#include "platform/Service.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// Protected storage for the remembered password. No call waits for the device; calls take effect
/// in the order in which they were made. Where the device has no such storage, nothing is kept.
class SecretStore : public Service<SecretStore> {
public:
    using Reader = std::function<void(const std::optional<QString>& secret)>;

    /// Calls `done` later, within a bounded time, unless `owner` has gone.
    virtual void read(QObject* owner, Reader done) = 0;
    virtual void write(const QString& secret) = 0;
};
