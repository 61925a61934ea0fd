#pragma once

#include <QStringList>

/// The web API's certificate and key.
class ServerCertificate {
public:
    /// Throws a `ServiceError` if a file cannot be read or there is no certificate in it.
    ServerCertificate(const QString& certificatePath, const QString& keyPath);

    const QByteArray& pem() const { return m_pem; }
    const QByteArray& keyPem() const { return m_keyPem; }

    /// The https root that a Host header stands for, on `ownPort` whatever port the header names.
    /// Other players are sent there for the avatar, so a host that the certificate does not name
    /// gives way to its first name.
    QString rootFor(const QString& hostHeader, quint16 ownPort) const;

private:
    bool names(const QString& host) const;

    QByteArray m_pem;
    QByteArray m_keyPem;
    QStringList m_names;
};
