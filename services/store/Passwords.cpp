/*
 * Stores the hashes of an account's passwords with their kind and the time they were made, and
 * leaves out recovery passwords that are too old when it reads them.
 */
#include "services/store/Passwords.h"

#include "services/store/Schema.h"

using Kind = StoredPassword::Kind;

QList<StoredPassword> Passwords::validFor(AccountId account)
{
    QList<StoredPassword> valid;
    for (const QSqlRecord& row :
         m_sql.rows("SELECT * FROM passwords WHERE account = ? ORDER BY kind", {account})) {
        const auto kind = static_cast<Kind>(row.value("kind").toInt());
        const std::chrono::seconds age(storedNow() - row.value("made").toLongLong());
        // Age counts for recovery passwords alone, and one that has just reached RECOVERY_LIFE is
        // already out.
        if (kind != Kind::Recovery || age < RECOVERY_LIFE)
            valid.append({account, kind, row.value("hash").toString()});
    }
    return valid;
}

void Passwords::set(const StoredPassword& password)
{
    // Setting one of kind Own removes the account's other passwords, recovery ones included.
    if (password.kind == Kind::Own)
        m_sql.change("DELETE FROM passwords WHERE account = ?", {password.account});
    m_sql.change("REPLACE INTO passwords (account, kind, hash, made) VALUES (?, ?, ?, ?)",
                 {password.account, static_cast<int>(password.kind), password.hash, storedNow()});
}
