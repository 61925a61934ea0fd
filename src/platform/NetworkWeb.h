#pragma once

#include "platform/Timer.h"
#include "platform/Web.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

/// Web requests over the real network. Certificates are always verified.
///
/// Cookies are kept for the life of the object, but only those of a reply that is heard: a late
/// answer to an abandoned sign-in must not replace the session of the player who is signed in.
class NetworkWeb : public Web {
public:
    static constexpr Milliseconds TIME_LIMIT = 20s;
    static constexpr qsizetype MAX_REPLY_BYTES = 4 * 1024 * 1024;

    /// `trustedCertificate` names a PEM file to trust besides the system's authorities, if it
    /// exists.
    explicit NetworkWeb(QString trustedCertificate = {});
    ~NetworkWeb() override;

protected:
    void transfer(const WebRequest& request, Completion complete) override;

private:
    class Download;

    QNetworkReply* open(const WebRequest& request);

    QString m_trustedCertificate;
    /// Made at the first request: setting up TLS would slow the start.
    std::unique_ptr<QNetworkAccessManager> m_network;
};
