#pragma once

#include "services/store/Account.h"
#include "services/store/Sql.h"

#include <chrono>

struct StoredPassword {
    /// The values are stored.
    enum class Kind {
        Own = 0,
        /// Was mailed, and has not been used yet.
        Recovery = 1,
        /// Made at the latest Google or Apple sign-in, since the profile's calls need a password.
        Social = 2,
    };

    AccountId account = 0;
    Kind kind = Kind::Own;
    QString hash;
};

/// The hashes of the passwords that open an account: at most one of each kind.
class Passwords {
public:
    static constexpr std::chrono::seconds RECOVERY_LIFE = std::chrono::hours(1);

    explicit Passwords(Sql& sql)
        : m_sql(sql)
    {
    }

    QList<StoredPassword> validFor(AccountId account);

    /// Replaces the one of its kind. A new own password also ends all the others.
    void set(const StoredPassword& password);

private:
    Sql& m_sql;
};
