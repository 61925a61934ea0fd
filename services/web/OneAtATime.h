#pragma once

#include "services/store/Account.h"

#include <QSet>

#include <condition_variable>
#include <mutex>

class QThreadPool;

/// Lets one thread at a time on for each account, while the others of that account wait. A thread
/// of `workers` that waits lets the pool start another meanwhile, so other accounts go on.
class OneAtATime {
public:
    class [[nodiscard]] Turn {
    public:
        ~Turn();

    private:
        friend class OneAtATime;
        Turn(OneAtATime& owner, AccountId account)
            : m_owner(owner)
            , m_account(account)
        {
        }
        Q_DISABLE_COPY_MOVE(Turn)

        OneAtATime& m_owner;
        AccountId m_account;
    };

    explicit OneAtATime(QThreadPool& workers)
        : m_workers(workers)
    {
    }

    /// Waits until no other thread has the account's turn.
    Turn take(AccountId account);

private:
    QThreadPool& m_workers;
    std::mutex m_mutex;
    std::condition_variable m_released;
    QSet<AccountId> m_taken;
};
