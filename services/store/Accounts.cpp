/*
 * Reads and changes accounts through the Sql that it was given, which it neither owns nor wraps in
 * transactions of its own. The lookups share accountOf(), which turns a row into an Account and a
 * missing row into nothing. Pictures lie in a table of their own, so reading an account does not
 * load them.
 */
#include "services/store/Accounts.h"

#include "services/store/Elo.h"

namespace {

std::optional<Account> accountOf(const std::optional<QSqlRecord>& row)
{
    if (!row)
        return std::nullopt;
    // Columns are read by name, so their order in the table does not matter.
    return Account{
        .id = row->value("id").toInt(),
        .nickname = row->value("nickname").toString(),
        .email = row->value("email").toString(),
        .profile = {row->value("first_name").toString(), row->value("last_name").toString(),
                    row->value("gender").toString()},
        .coins = row->value("coins").toInt(),
        .elo = row->value("elo").toInt(),
    };
}

} // namespace

AccountId Accounts::create(const QString& nickname, const QString& email, const QString& socialId)
{
    // nullif() stores an empty email or social ID as null, which equals nothing in SQL, so a
    // lookup with an empty text does not find these accounts.
    return m_sql.insert("INSERT INTO accounts (nickname, email, social_id, coins, elo) "
                        "VALUES (?, nullif(?, ''), nullif(?, ''), ?, ?)",
                        {nickname, email, socialId, FIRST_COINS, Elo::FIRST});
}

std::optional<Account> Accounts::withId(AccountId id)
{
    return accountOf(m_sql.row("SELECT * FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Accounts::withNickname(const QString& nickname)
{
    return accountOf(m_sql.row("SELECT * FROM accounts WHERE nickname = ?", {nickname}));
}

std::optional<Account> Accounts::withEmail(const QString& email)
{
    return accountOf(m_sql.row("SELECT * FROM accounts WHERE email = ?", {email}));
}

std::optional<Account> Accounts::withSocialId(const QString& socialId)
{
    return accountOf(m_sql.row("SELECT * FROM accounts WHERE social_id = ?", {socialId}));
}

void Accounts::setProfile(AccountId id, const Profile& profile)
{
    m_sql.change("UPDATE accounts SET first_name = ?, last_name = ?, gender = ? WHERE id = ?",
                 {profile.firstName, profile.lastName, profile.gender, id});
}

std::optional<int> Accounts::charge(AccountId id, int price)
{
    const auto account = withId(id);
    // A price equal to the balance is allowed: 20 coins less 20 leave 0, while 21 is refused.
    if (!account || price <= 0 || price > account->coins)
        return std::nullopt;
    m_sql.change("UPDATE accounts SET coins = coins - ? WHERE id = ?", {price, id});
    // Worked out from the balance read above, so it holds only if nothing else changes the coins
    // between the two statements.
    return account->coins - price;
}

void Accounts::setAvatar(AccountId id, const QByteArray& jpeg)
{
    m_sql.change("REPLACE INTO avatars (account, jpeg) VALUES (?, ?)", {id, jpeg});
}

QByteArray Accounts::avatar(AccountId id)
{
    const auto row = m_sql.row("SELECT jpeg FROM avatars WHERE account = ?", {id});
    return row ? row->value(0).toByteArray() : QByteArray();
}
