/*
 * Matches claims with charges of the same account and price, whichever comes first. Each side
 * waits in its own map for up to WINDOW; a match or the timer takes the entry out.
 */
#include "services/store/Charges.h"

#include "platform/UncaughtErrors.h"

namespace {

template <typename Map>
auto oldest(Map& map, const typename Map::key_type& key)
{
    const auto [first, last] = map.equal_range(key);
    return first == last ? map.end() : first;
}

template <typename Map>
auto append(Map& map, const typename Map::key_type& key)
{
    return map.emplace(std::piecewise_construct, std::tuple(key), std::tuple());
}

} // namespace

void Charges::claim(AccountId account, int price, QObject* owner, Verdict verdict)
{
    const Key key(account, price);
    if (const auto charge = oldest(m_unclaimed, key); charge != m_unclaimed.end()) {
        m_unclaimed.erase(charge);
        return verdict(true);
    }
    if (m_claims.count(key) >= MOST_WAITING_CLAIMS)
        return verdict(false);

    const auto waiting = append(m_claims, key);
    waiting->second.owner = owner;
    waiting->second.verdict = std::move(verdict);
    waiting->second.expiry.start(WINDOW, [this, waiting] { settle(waiting, false); });
}

void Charges::announce(AccountId account, int price)
{
    // Moves the work to the thread of this object, so the maps need no lock.
    QMetaObject::invokeMethod(this, [this, account, price] {
        guarded("charge", [&] { add({account, price}); });
    });
}

void Charges::add(const Key& key)
{
    // A claim whose owner has gone is removed without using up the charge, which then goes to the
    // next oldest.
    for (auto claim = oldest(m_claims, key); claim != m_claims.end();
         claim = oldest(m_claims, key)) {
        if (settle(claim, true))
            return;
    }
    const auto charge = append(m_unclaimed, key);
    charge->second.start(WINDOW, [this, charge] { m_unclaimed.erase(charge); });
}

bool Charges::settle(Claims::iterator claim, bool isPaid)
{
    // Taken out of the map before the verdict, which may itself make a new claim; the node keeps
    // this claim alive until the verdict returns.
    const auto settled = m_claims.extract(claim);
    if (!settled.mapped().owner)
        return false;
    settled.mapped().verdict(isPaid);
    return true;
}
