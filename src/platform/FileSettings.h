#pragma once

#include "platform/Settings.h"

#include <QJsonObject>
#include <QSet>

#include <optional>

/// Settings in one JSON file, which is only ever replaced whole. A flush writes just the keys
/// changed here over what the file holds by then, so running copies keep each other's keys.
class FileSettings : public Settings {
public:
    explicit FileSettings(QString path = standardPath());
    ~FileSettings() override;

    /// "settings.json" in the user's data folder for this application.
    static QString standardPath();

    QJsonValue value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QJsonValue& value) override;
    bool flush() final;

private:
    /// What the file holds; nothing when it exists and cannot be understood.
    std::optional<QJsonObject> read() const;
    bool setAside() const;

    QString m_path;
    QJsonObject m_values;
    QSet<QString> m_changed;
};
