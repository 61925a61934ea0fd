#pragma once

#include "services/store/Sql.h"

#include <QThread>

#include <functional>

/// The one connection that writes, on a thread of its own. Any thread may hand it work; each piece
/// is one transaction, and they run in the order in which they came.
class Database {
public:
    explicit Database(const QString& path);
    /// Finishes the work that is waiting.
    ~Database();

    /// Waits until `work(sql)` is on the disk, and returns its result or throws its error.
    template <typename Work>
    auto transact(Work work)
    {
        using Result = std::invoke_result_t<Work, Sql&>;
        if constexpr (std::is_void_v<Result>) {
            await([&] { m_sql->transact([&] { work(*m_sql); }); });
        } else {
            Result result{};
            transact([&](Sql& sql) { result = work(sql); });
            return result;
        }
    }

    /// Returns at once. Once the work is on the disk, `committed()` follows on the database's
    /// thread; a failure is logged instead.
    void transactLater(std::function<void(Sql&)> work, std::function<void()> committed = {});

private:
    void await(const std::function<void()>& work);
    void close();

    QThread m_thread;
    QObject m_inbox;
    std::optional<Sql> m_sql;
};
