/*
 * Records the accounts whose turn is taken in one set under a mutex. All waiters share one
 * condition, so ending a turn wakes each of them to look for its own account.
 */
#include "services/web/OneAtATime.h"

#include <QThreadPool>

OneAtATime::Turn::~Turn()
{
    {
        const std::scoped_lock lock(m_owner.m_mutex);
        m_owner.m_taken.remove(m_account);
    }
    m_owner.m_released.notify_all();
}

OneAtATime::Turn OneAtATime::take(AccountId account)
{
    std::unique_lock lock(m_mutex);
    if (m_taken.contains(account)) {
        m_workers.releaseThread();
        m_released.wait(lock, [&] { return !m_taken.contains(account); });
        m_workers.reserveThread();
    }
    m_taken.insert(account);
    return {*this, account};
}
