#pragma once

#include "platform/SecretStore.h"

#include <QJsonValue>

/// The account that signs in without a tap: its name in the settings, its password in the secret
/// store and nowhere else on the disk.
class RememberedSignIn : public QObject {
    Q_OBJECT

public:
    static RememberedSignIn& instance();

    /// Empty when no sign-in is remembered.
    static QString username();
    static int id();

    /// `done` may be called at once, or as late as the secret store answers.
    void readPassword(QObject* owner, const SecretStore::Reader& done);

    /// Leaves it to the caller to flush the settings.
    void remember(const QString& username, const QString& password, const QJsonValue& id);

    /// Does nothing when the remembered account is another one.
    void replacePassword(const QString& nickname, int accountID, const QString& password);

private:
    explicit RememberedSignIn(QObject* parent);

    void writePassword(const QString& password);

    /// What this run wrote, so that a new account also signs in on a device without a keychain.
    std::optional<QString> m_password;
};
