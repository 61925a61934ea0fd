/*
 * Gives the game's thread its access to the stored data: it reads through `m_reader`, while writes
 * go through `m_database`. Table ids are taken in blocks, and the database remembers the last one
 * taken, so a new run goes on behind the earlier ones. A block taken in the background arrives in
 * a slot under a mutex, from which `reservedTableIds` removes it.
 */
#include "services/store/Store.h"

#include "services/ServiceError.h"
#include "services/store/Accounts.h"
#include "services/store/Elo.h"
#include "services/store/SignIns.h"

#include <QDir>

namespace {

QString databaseIn(const QString& folder)
{
    // `mkpath` also succeeds if the folder is there already. The messages leave out its name,
    // which the constructor adds.
    if (!QDir().mkpath(folder))
        throw ServiceError("it is not a folder and cannot be made");
    if (!QFileInfo(folder).isWritable())
        throw ServiceError("it may not be written to");
    return QDir(folder).absoluteFilePath("quillory.sqlite");
}

// Needs a transaction around it, so that nobody else takes ids between the update and the reading.
// With `last` at 1000 and a `count` of 100, it stores 1100 and returns 1001.
int takeTableIds(Sql& sql, int count)
{
    // Does nothing once the row is there.
    sql.change("INSERT OR IGNORE INTO table_ids (id, last) VALUES (1, 0)");
    // Starting again is far better than running over.
    sql.change("UPDATE table_ids SET last = iif(last > ? - ?, 0, last) + ? WHERE id = 1",
               {std::numeric_limits<int>::max(), count, count});
    return sql.row("SELECT last FROM table_ids")->value(0).toInt() - count + 1;
}

} // namespace

// The `try` stands before the initialisers because a block inside the body could not catch what
// the members' constructors throw.
Store::Store(const QString& folder)
try : m_database(databaseIn(folder)), m_reader(databaseIn(folder)) {
} catch (const ServiceError& error) {
    throw ServiceError(QString("Cannot keep the data in %1: %2").arg(folder, error.what()));
}

std::optional<Identity> Store::identify(const QString& ticket)
{
    return SignIns(m_reader).holderOfTicket(ticket);
}

void Store::refresh(Identity& player)
{
    try {
        // If the account is gone, the player keeps the old values, as after a failure.
        if (const std::optional<Account> account = Accounts(m_reader).withId(player.id)) {
            player.elo = account->elo;
            player.rank = Elo::rankOf(account->elo);
        }
    } catch (const ServiceError& error) {
        qWarning("Cannot bring a player's rank up to date: %s", error.what());
    }
}

int Store::reserveTableIds(int count)
{
    return m_database.transact([count](Sql& sql) { return takeTableIds(sql, count); });
}

void Store::reserveTableIdsLater(int count)
{
    // Handed out only once the disk holds them, or a restart could hand them out again.
    const auto first = std::make_shared<int>();
    // Both functions run after this call has returned, so they share `first` and the slot by
    // pointer instead of referring to locals.
    m_database.transactLater([count, first](Sql& sql) { *first = takeTableIds(sql, count); },
                             [first, reserved = m_reserved] {
                                 const std::scoped_lock lock(reserved->mutex);
                                 reserved->first = *first;
                             });
}

std::optional<int> Store::reservedTableIds()
{
    const std::scoped_lock lock(m_reserved->mutex);
    return std::exchange(m_reserved->first, std::nullopt);
}

void Store::record(TableResult table)
{
    // The work owns the table, since it may run long after the caller's is gone.
    m_database.transactLater([table = std::move(table)](Sql& sql) { Results(sql).record(table); });
}
