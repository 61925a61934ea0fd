/*
 * Runs SQLite statements over one named Qt connection and keeps each prepared query for its next
 * use. `rows`, `change` and `insert` get the query from `run` already executed, take what they
 * need and then finish it, since an unfinished one would go on holding the database. Errors from
 * Qt are turned into exceptions on the way.
 */
#include "services/store/Sql.h"

#include "services/ServiceError.h"

#include <QSqlError>

// The object's own address names the connection, so two that exist at once never share one.
Sql::Sql(const QString& path)
    : m_connection(QString::number(reinterpret_cast<quintptr>(this)))
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(path);
    if (!database.open())
        throw ServiceError(database.lastError().text());
}

Sql::~Sql()
{
    // The queries have to go first, as Qt wants none left on a connection that is removed.
    m_prepared.clear();
    QSqlDatabase::removeDatabase(m_connection);
}

QList<QSqlRecord> Sql::rows(Statement statement, const QVariantList& values)
{
    QSqlQuery& query = run(statement, values);
    QList<QSqlRecord> found;
    while (query.next())
        found.append(query.record());
    // `next()` returns false at the end and on a failure alike; only the error tells them apart.
    // `finish()` clears it, so it is read first.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw ServiceError(error.text());
    return found;
}

std::optional<QSqlRecord> Sql::row(Statement statement, const QVariantList& values)
{
    const QList<QSqlRecord> found = rows(statement, values);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

int Sql::change(Statement statement, const QVariantList& values)
{
    QSqlQuery& query = run(statement, values);
    // Qt reports this only while the query is active, so it comes before `finish()`, as does the
    // id in `insert`.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

qint64 Sql::insert(Statement statement, const QVariantList& values)
{
    QSqlQuery& query = run(statement, values);
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    return id;
}

void Sql::transact(const std::function<void()>& work)
{
    // Taking the lock at once waits out another program that has the file open, such as a backup.
    change("BEGIN IMMEDIATE");
    // `BEGIN` stays outside, since nothing needs undoing if it fails. A failed `COMMIT` is rolled
    // back like failed work. SQLite has no nested `BEGIN`, so `work` must not call `transact`
    // again.
    try {
        work();
        change("COMMIT");
    } catch (...) {
        QSqlDatabase::database(m_connection).rollback();
        throw;
    }
}

QSqlQuery& Sql::run(Statement statement, const QVariantList& values)
{
    auto [entry, isNew] =
        m_prepared.try_emplace(statement.text, QSqlDatabase::database(m_connection));
    QSqlQuery& query = entry->second;
    if (isNew) {
        query.setForwardOnly(true);
        if (!query.prepare(statement.text)) {
            const QString error = query.lastError().text();
            // If it stayed, the next call would take this query for a prepared one.
            m_prepared.erase(entry);
            throw ServiceError(error);
        }
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        // Qt would bind a null string as NULL.
        const bool isEmptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        query.bindValue(static_cast<int>(i), isEmptyText ? QVariant("") : value);
    }
    if (!query.exec()) {
        const QString error = query.lastError().text();
        query.finish();
        throw ServiceError(error);
    }
    return query;
}
