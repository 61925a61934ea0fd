#pragma once

#include "services/store/Account.h"
#include "services/store/Sql.h"

#include <chrono>

/// The two proofs of one sign-in. Only their hashes are stored.
struct SignIn {
    /// For the game server, which is reached in the clear. It opens nothing in the web API.
    QString ticket;
    /// For the web API.
    QString cookie;
};

class SignIns {
public:
    static constexpr std::chrono::seconds LIFE = std::chrono::days(30);
    static constexpr int MOST_PER_ACCOUNT = 20;

    explicit SignIns(Sql& sql)
        : m_sql(sql)
    {
    }

    /// `root` is the address by which the player reached the web API: "https://host:port".
    SignIn open(AccountId account, const QString& root);
    void closeAll(AccountId account, const QString& exceptCookie = {});

    std::optional<Identity> holderOfTicket(const QString& ticket);
    std::optional<AccountId> holderOfCookie(const QString& cookie);

private:
    Sql& m_sql;
};

QString avatarAddress(const QString& root, AccountId account);
