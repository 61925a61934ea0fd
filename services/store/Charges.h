#pragma once

#include "platform/Timer.h"
#include "services/store/Account.h"

#include <QObject>
#include <QPointer>

#include <map>

/// Pairs the requests for extras with the charges that pay for them. The client sends both at once,
/// the one to the game server and the other to the web API, so either may come first.
/// It lives on the game's thread.
class Charges : public QObject {
public:
    static constexpr Milliseconds WINDOW = 5s;
    static constexpr std::size_t MOST_WAITING_CLAIMS = 8;

    using Verdict = std::function<void(bool isPaid)>;

    /// Uses up one charge of exactly that price, made within `WINDOW` before or after now.
    /// `verdict` is called once, perhaps before this returns, unless `owner` has gone by then.
    void claim(AccountId account, int price, QObject* owner, Verdict verdict);

    /// Tells of coins that were taken. Any thread may call it.
    void announce(AccountId account, int price);

private:
    using Key = std::pair<AccountId, int>;

    struct Claim {
        QPointer<QObject> owner;
        Verdict verdict;
        Timer expiry;
    };
    using Claims = std::multimap<Key, Claim>;

    void add(const Key& key);
    /// Whether anyone was left to hear the verdict.
    bool settle(Claims::iterator claim, bool isPaid);

    // Among equal keys the oldest comes first.
    std::multimap<Key, Timer> m_unclaimed;
    Claims m_claims;
};
