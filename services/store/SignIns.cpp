/*
 * Opens, finds and closes sign-ins, each a row with the hashes of a ticket and a cookie. The plain
 * values exist only in what `open` returns, so a lookup hashes what it was given and searches for
 * that. Each lookup checks the expiry itself, and expired rows are deleted when the next sign-in
 * opens, whoever's they are.
 */
#include "services/store/SignIns.h"

#include "Config.h"
#include "services/store/Elo.h"
#include "services/store/Schema.h"
#include "services/store/Secrets.h"

SignIn SignIns::open(AccountId account, const QString& root)
{
    const SignIn signIn{Secrets::newToken(), Secrets::newToken()};
    m_sql.change("INSERT INTO sign_ins (account, ticket_hash, cookie_hash, root, expires) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {account, Secrets::hashOfToken(signIn.ticket), Secrets::hashOfToken(signIn.cookie),
                  root, storedNow() + LIFE.count()});
    // The exact opposite of the lookups' `expires > ?`, so this deletes only rows that they would
    // no longer find.
    m_sql.change("DELETE FROM sign_ins WHERE expires <= ?", {storedNow()});
    // Skips the account's 20 newest rows, the one just added included, and deletes the rest: a
    // 21st sign-in ends the oldest. SQLite allows OFFSET only after a LIMIT, and -1 means no
    // limit.
    m_sql.change("DELETE FROM sign_ins WHERE id IN "
                 "(SELECT id FROM sign_ins WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 {account, MOST_PER_ACCOUNT});
    return signIn;
}

// Without a cookie to spare, the hash compared is that of an empty text, which `open` never
// issues, so every sign-in of the account ends.
void SignIns::closeAll(AccountId account, const QString& exceptCookie)
{
    m_sql.change("DELETE FROM sign_ins WHERE account = ? AND cookie_hash != ?",
                 {account, Secrets::hashOfToken(exceptCookie)});
}

std::optional<Identity> SignIns::holderOfTicket(const QString& ticket)
{
    const auto row = m_sql.row("SELECT account, nickname, elo, root FROM sign_ins "
                               "JOIN accounts ON accounts.id = account "
                               "WHERE ticket_hash = ? AND expires > ?",
                               {Secrets::hashOfToken(ticket), storedNow()});
    if (!row)
        return std::nullopt;
    const AccountId id = row->value("account").toInt();
    const int elo = row->value("elo").toInt();
    // The root was stored by `open`, because a ticket alone does not tell how the player reached
    // the web API.
    return Identity{id, row->value("nickname").toString(), elo, Elo::rankOf(elo),
                    avatarAddress(row->value("root").toString(), id)};
}

std::optional<AccountId> SignIns::holderOfCookie(const QString& cookie)
{
    const auto row = m_sql.row("SELECT account FROM sign_ins WHERE cookie_hash = ? AND expires > ?",
                               {Secrets::hashOfToken(cookie), storedNow()});
    return row ? std::optional(row->value(0).toInt()) : std::nullopt;
}

QString avatarAddress(const QString& root, AccountId account)
{
    return root + Config::AVATARS_URL.path + QString("user_%1_thumb.jpg").arg(account);
}
