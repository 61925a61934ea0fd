/*
 * Runs the work on one thread, whose event queue sets the order. Callers either wait in await(),
 * which brings errors back to them, or pass the work on with transactLater().
 */
#include "services/store/Database.h"

#include "services/store/Schema.h"

Database::Database(const QString& path)
{
    m_inbox.moveToThread(&m_thread);
    m_thread.setObjectName("database");
    m_thread.start();
    try {
        await([&] { prepareDatabase(m_sql.emplace(path)); });
    } catch (...) {
        // The destructor does not run after a throwing constructor, so the thread has to be
        // stopped here.
        close();
        throw;
    }
}

Database::~Database()
{
    close();
}

void Database::transactLater(std::function<void(Sql&)> work, std::function<void()> committed)
{
    QMetaObject::invokeMethod(
        &m_inbox, [this, work = std::move(work), committed = std::move(committed)] {
            try {
                m_sql->transact([&] { work(*m_sql); });
            } catch (const std::exception& error) {
                qWarning("The database could not be changed: %s", error.what());
                return;
            }
            if (committed)
                committed();
        });
}

void Database::await(const std::function<void()>& work)
{
    std::exception_ptr failure;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    // This would wait forever if called on the database's own thread, for example from
    // committed().
    QMetaObject::invokeMethod(&m_inbox, guarded, Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void Database::close()
{
    // Queued like other work, so what came before is finished first, and the connection is closed
    // on the thread that opened it.
    await([this] { m_sql.reset(); });
    m_thread.quit();
    m_thread.wait();
}
