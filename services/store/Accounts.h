#pragma once

#include "services/store/Account.h"
#include "services/store/Sql.h"

/// The accounts with their profiles, coins and pictures.
class Accounts {
public:
    static constexpr int FIRST_COINS = 20;

    explicit Accounts(Sql& sql)
        : m_sql(sql)
    {
    }

    /// Each of the three must be unused; `email` and `socialId` may be empty.
    AccountId create(const QString& nickname, const QString& email = {},
                     const QString& socialId = {});

    std::optional<Account> withId(AccountId id);
    // Both ignore case.
    std::optional<Account> withNickname(const QString& nickname);
    std::optional<Account> withEmail(const QString& email);
    std::optional<Account> withSocialId(const QString& socialId);

    void setProfile(AccountId id, const Profile& profile);

    /// The new balance; nothing if the price is not positive or cannot be paid.
    std::optional<int> charge(AccountId id, int price);

    void setAvatar(AccountId id, const QByteArray& jpeg);
    /// Empty until one has been set.
    QByteArray avatar(AccountId id);

private:
    Sql& m_sql;
};
