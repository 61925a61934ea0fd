#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <optional>
#include <unordered_map>

/// One connection to the SQLite file, for the thread that made it. Every failure is a
/// `ServiceError`.
class Sql {
public:
    /// Only a text that is fixed at compile time converts, so values can only be bound.
    struct Statement {
        consteval Statement(const char* literal)
            : text(literal)
        {
        }

        const char* text;
    };

    explicit Sql(const QString& path);
    ~Sql();

    QList<QSqlRecord> rows(Statement statement, const QVariantList& values = {});
    std::optional<QSqlRecord> row(Statement statement, const QVariantList& values = {});
    /// Returns the number of rows that were changed.
    int change(Statement statement, const QVariantList& values = {});
    /// Returns the new row's id.
    qint64 insert(Statement statement, const QVariantList& values = {});

    /// All of `work` takes effect, or none of it if it throws.
    void transact(const std::function<void()>& work);

private:
    Q_DISABLE_COPY_MOVE(Sql)

    /// The statement's query, prepared on its first use, after it has run with the values. Its
    /// results hold the database until `finish()`.
    QSqlQuery& run(Statement statement, const QVariantList& values);

    QString m_connection;
    /// By the address of the text, which lives as long as the program.
    std::unordered_map<const char*, QSqlQuery> m_prepared;
};
