#pragma once

#include "platform/Service.h"

#include <QJsonValue>
#include <QString>

/// The store "settings": the user's choices and saved games. Never a password.
class Settings : public Service<Settings> {
public:
    /// Undefined when the key is absent.
    virtual QJsonValue value(const QString& key) const = 0;

    /// Durable from the next flush on. An undefined value removes the key.
    virtual void setValue(const QString& key, const QJsonValue& value) = 0;

    /// Writes the changes to disk now. After a failure they are still held, for the next try.
    virtual bool flush() = 0;

    void remove(const QString& key) { setValue(key, QJsonValue::Undefined); }
};
