#pragma once

#include "services/store/Database.h"
#include "services/web/Http.h"
#include "services/web/OneAtATime.h"
#include "services/web/RateLimit.h"

/// Mails a new password. The old one stays until the new one is used, so a stranger who asks takes
/// nothing from the player.
class RecoveryCall {
public:
    static constexpr int REQUESTS_PER_HOUR = 10;
    static constexpr int MAILS_PER_HOUR = 3;

    /// It runs on `workers`.
    RecoveryCall(Database& database, QString sendmail, QThreadPool& workers);

    HttpResponse recover(const HttpRequest& request);

private:
    Database& m_database;
    const QString m_sendmail;
    RateLimit m_requestsByOrigin{REQUESTS_PER_HOUR, 1h};
    RateLimit m_mailsByAccount{MAILS_PER_HOUR, 1h};
    OneAtATime m_mailing;
};
