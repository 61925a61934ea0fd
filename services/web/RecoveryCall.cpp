#include "services/web/RecoveryCall.h"

#include "services/store/Accounts.h"
#include "services/store/Passwords.h"
#include "services/store/Secrets.h"
#include "services/web/Mailer.h"

namespace {

enum Recovery { NO_SUCH_EMAIL = 1, SENT = 9 };

constexpr char LETTER[] = R"(Hello %1,

Here is the new password that was requested for your Quillory account:

    %2

Sign in with it within an hour. You can then choose another in your profile.

If you did not ask for it, just ignore this mail: your old password keeps
working unless the new one is used.
)";

} // namespace

RecoveryCall::RecoveryCall(Database& database, QString sendmail, QThreadPool& workers)
    : m_database(database)
    , m_sendmail(std::move(sendmail))
    , m_mailing(workers)
{
}

HttpResponse RecoveryCall::recover(const HttpRequest& request)
{
    if (m_sendmail.isEmpty())
        throw Refusal(HttpStatus::Unavailable);
    m_requestsByOrigin.take(request.origin).keep();
    const auto account = m_database.transact(
        [&](Sql& sql) { return Accounts(sql).withEmail(request.field("email")); });
    if (!account)
        return HttpResponse::number(NO_SUCH_EMAIL);

    auto turn = m_mailsByAccount.take(QString::number(account->id));
    const QString password = Secrets::newPassword();
    const StoredPassword stored{account->id, StoredPassword::Kind::Recovery,
                                Secrets::hashOfPassword(password)};
    // One mail of the account at a time, each password stored before the next mail goes, so
    // that of the mails answered with 9 the newest holds the password that works. Mailed first,
    // so that a failure leaves the password of an earlier mail valid.
    const auto mailing = m_mailing.take(account->id);
    sendMail(m_sendmail, account->email, "Your new Quillory password",
             QString(LETTER).arg(account->nickname, password));
    turn.keep();
    m_database.transact([&](Sql& sql) { Passwords(sql).set(stored); });
    return HttpResponse::number(SENT);
}
