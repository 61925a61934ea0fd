#pragma once

#include "services/store/Database.h"
#include "services/store/Passwords.h"
#include "services/web/Http.h"
#include "services/web/RateLimit.h"

/// Decides who a request speaks for. Every call that takes a password asks here, so they share one
/// limit on guessing.
class Gatekeeper {
public:
    static constexpr int FAILURES_PER_NAME = 10;
    static constexpr int FAILURES_PER_ORIGIN = 50;
    static constexpr Milliseconds FAILURE_WINDOW = 15min;

    explicit Gatekeeper(Database& database);

    /// The stored password that the request's field "password" matches. Slow. Throws a `Refusal`
    /// after too many failures.
    std::optional<StoredPassword> check(const HttpRequest& request, const QString& nickname);

    /// Call it in the transaction that acts on a checked password. It throws a `Refusal` if that
    /// was replaced in the meantime. A mailed one becomes the account's own, and ends its sign-ins.
    static Account admit(Sql& sql, const StoredPassword& password);

    /// The account with that id. Throws a `Refusal` unless the request has its session.
    AccountId requireSession(const HttpRequest& request, const QString& id);

private:
    Database& m_database;
    /// By origin and name together, or a stranger could lock a player out.
    RateLimit m_failuresByName{FAILURES_PER_NAME, FAILURE_WINDOW};
    RateLimit m_failuresByOrigin{FAILURES_PER_ORIGIN, FAILURE_WINDOW};
};
