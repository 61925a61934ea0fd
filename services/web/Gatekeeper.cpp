/*
 * Checks passwords in two steps, because comparing a hash is slow and would hold up a transaction.
 * The first step counts the attempt, reads the candidates in a short transaction and compares them
 * outside it. The second runs inside the caller's transaction and looks the matched hash up again,
 * so a password replaced in between no longer counts.
 */
#include "services/web/Gatekeeper.h"

#include "services/store/Accounts.h"
#include "services/store/Secrets.h"
#include "services/store/SignIns.h"

Gatekeeper::Gatekeeper(Database& database)
    : m_database(database)
{
}

std::optional<StoredPassword> Gatekeeper::check(const HttpRequest& request, const QString& nickname)
{
    auto ofOrigin = m_failuresByOrigin.take(request.origin);
    // The name is cut and lower-cased, so "Anna" and "ANNA" from one origin share a count.
    auto ofName = m_failuresByName.take(request.origin + ' ' + nickname.left(32).toLower());

    const QList<StoredPassword> candidates = m_database.transact([&](Sql& sql) {
        const auto account = Accounts(sql).withNickname(nickname);
        return account ? Passwords(sql).validFor(account->id) : QList<StoredPassword>();
    });
    for (const StoredPassword& candidate : candidates) {
        if (Secrets::matches(request.field("password"), candidate.hash))
            return candidate;
    }
    // Reached only when no candidate matched; a match returns before either attempt is kept.
    ofOrigin.keep();
    ofName.keep();
    return std::nullopt;
}

Account Gatekeeper::admit(Sql& sql, const StoredPassword& password)
{
    const QList<StoredPassword> valid = Passwords(sql).validFor(password.account);
    const auto current = std::ranges::find(valid, password.hash, &StoredPassword::hash);
    if (current == valid.end())
        throw Refusal(HttpStatus::Forbidden);
    if (current->kind == StoredPassword::Kind::Recovery) {
        Passwords(sql).set({password.account, StoredPassword::Kind::Own, password.hash});
        SignIns(sql).closeAll(password.account);
    }
    return Accounts(sql).withId(password.account).value();
}

AccountId Gatekeeper::requireSession(const HttpRequest& request, const QString& id)
{
    const auto holder =
        m_database.transact([&](Sql& sql) { return SignIns(sql).holderOfCookie(request.cookie); });
    // Compares as text, so for account 7 the id "07" is refused.
    if (!holder || QString::number(*holder) != id)
        throw Refusal(HttpStatus::Forbidden);
    return *holder;
}
