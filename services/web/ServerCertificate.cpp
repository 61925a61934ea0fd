/*
 * Loads the certificate and its key once, at construction, and later turns Host headers into the
 * https root of this service. The names found in the certificate decide which hosts rootFor()
 * accepts.
 */
#include "services/web/ServerCertificate.h"

#include "services/ServiceError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QUrl>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ServiceError(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace

ServerCertificate::ServerCertificate(const QString& certificatePath, const QString& keyPath)
    : m_pem(contentOf(certificatePath))
    , m_keyPem(contentOf(keyPath))
{
    const QSslCertificate certificate(m_pem);
    if (certificate.isNull())
        throw ServiceError(QString("There is no PEM certificate in %1").arg(certificatePath));
    // The alternative names come before the common name, so the fallback in rootFor() prefers
    // them.
    m_names = certificate.subjectAlternativeNames().values()
              + certificate.subjectInfo(QSslCertificate::CommonName);
}

QString ServerCertificate::rootFor(const QString& hostHeader, quint16 ownPort) const
{
    // Admits a host name or a bracketed IPv6 address, with an optional port. A slash, an at sign
    // or a question mark cannot pass, so the header adds no user or path to the root.
    static const QRegularExpression hostAndPort(
        R"(\A([A-Za-z0-9.-]{1,253}|\[[0-9A-Fa-f:]{2,39}\])(:[0-9]{1,5})?\z)");

    QUrl root("https://" + hostHeader);
    if (!hostAndPort.match(hostHeader).hasMatch() || !root.isValid() || !names(root.host())) {
        root = QUrl("https://localhost");
        // A wildcard is no host to connect to, and a common name with a space is no host name.
        // Without a plain name, localhost stays.
        const auto plain = std::ranges::find_if(m_names, [](const QString& name) {
            return !name.contains('*') && !name.contains(' ');
        });
        if (plain != m_names.end())
            root.setHost(*plain);
    }
    // The header's port is only what the client was told, and may lead anywhere.
    root.setPort(ownPort);
    return root.toString(QUrl::FullyEncoded);
}

bool ServerCertificate::names(const QString& host) const
{
    // A wildcard stands for exactly one label: "a.example.org" looks for "*.example.org", but
    // "a.b.example.org" for "*.b.example.org".
    return m_names.contains(host, Qt::CaseInsensitive)
           || m_names.contains("*." + host.section('.', 1), Qt::CaseInsensitive);
}
