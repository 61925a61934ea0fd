/*
 * Reads the file once at construction and then answers from memory. setValue records which keys
 * changed, and flush, which the destructor also runs, takes a lock, rereads the file, lays the
 * changed keys over it and commits the result. A failed step leaves those keys marked for a later
 * flush.
 */
#include "platform/FileSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int LOCK_WAIT_MS = 3000;
/// A copy killed before it had signed its lock leaves one that only age can expose, so this must
/// be shorter than the wait.
constexpr int LOCK_STALE_MS = 2000;

} // namespace

FileSettings::FileSettings(QString path)
    : m_path(std::move(path))
{
    if (const auto stored = read())
        m_values = *stored;
    else
        setAside();
}

FileSettings::~FileSettings()
{
    flush();
}

QString FileSettings::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/settings.json";
}

void FileSettings::setValue(const QString& key, const QJsonValue& value)
{
    m_values.insert(key, value);
    m_changed.insert(key);
}

bool FileSettings::flush()
{
    if (m_changed.isEmpty())
        return true;

    QLockFile lock(m_path + ".lock");
    lock.setStaleLockTime(LOCK_STALE_MS);
    if (!QFileInfo(m_path).dir().mkpath(".") || !lock.tryLock(LOCK_WAIT_MS))
        return false;

    const auto stored = read();
    // An unreadable file must first be moved out of the way, or the commit below would destroy its
    // bytes.
    if (!stored && !setAside())
        return false;
    QJsonObject merged = stored.value_or(m_values);
    // A removed key is missing from m_values, so its value here is undefined, and inserting that
    // removes it from the merged object too.
    for (const QString& key : std::as_const(m_changed))
        merged.insert(key, m_values.value(key));

    QSaveFile file(m_path);
    const QByteArray text = QJsonDocument(merged).toJson(QJsonDocument::Compact);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;

    m_values = merged;
    m_changed.clear();
    return true;
}

std::optional<QJsonObject> FileSettings::read() const
{
    QFile file(m_path);
    // A missing file is an empty store, not an unreadable one, so a first run sets nothing aside.
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool FileSettings::setAside() const
{
    QString refuge;
    int number = 1;
    do {
        refuge = m_path + ".unreadable-" + QString::number(number++);
    } while (QFile::exists(refuge));
    return QDir().rename(m_path, refuge);
}
