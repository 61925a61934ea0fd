#include "services/store/Sql.h"

#include "services/ServiceError.h"

#include <QSqlError>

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
    QSqlDatabase::removeDatabase(m_connection);
}

QList<QSqlRecord> Sql::rows(Statement statement, const QVariantList& values)
{
    QSqlQuery query = run(statement, values);
    QList<QSqlRecord> found;
    while (query.next())
        found.append(query.record());
    if (query.lastError().isValid())
        throw ServiceError(query.lastError().text());
    return found;
}

std::optional<QSqlRecord> Sql::row(Statement statement, const QVariantList& values)
{
    const QList<QSqlRecord> found = rows(statement, values);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

int Sql::change(Statement statement, const QVariantList& values)
{
    return run(statement, values).numRowsAffected();
}

qint64 Sql::insert(Statement statement, const QVariantList& values)
{
    return run(statement, values).lastInsertId().toLongLong();
}

void Sql::transact(const std::function<void()>& work)
{
    // Taking the lock at once waits out another program that has the file open, such as a backup.
    change("BEGIN IMMEDIATE");
    try {
        work();
        change("COMMIT");
    } catch (...) {
        QSqlDatabase::database(m_connection).rollback();
        throw;
    }
}

QSqlQuery Sql::run(Statement statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        throw ServiceError(query.lastError().text());
    for (const QVariant& value : values) {
        // Qt would bind a null string as NULL.
        const bool isEmptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        query.addBindValue(isEmptyText ? QVariant("") : value);
    }
    if (!query.exec())
        throw ServiceError(query.lastError().text());
    return query;
}
