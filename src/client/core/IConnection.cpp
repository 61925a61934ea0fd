/*
 * Keeps the listeners in one list and calls those whose type matches the event and whose owner
 * still lives. A subscription without an owner counts as removed, whether the owner was destroyed
 * or cleared by removeEventListener.
 */
#include "client/core/IConnection.h"

#include <algorithm>

void IConnection::addEventListener(const QString& type, QObject* owner, Listener listener)
{
    forgetGoneOwners();
    m_subscriptions.append(
        std::make_shared<Subscription>(Subscription{type, owner, std::move(listener)}));
}

void IConnection::removeEventListener(const QString& type, const QObject* owner)
{
    // Disowned first, so that a dispatch under way skips them too.
    for (const auto& subscription : std::as_const(m_subscriptions)) {
        if (subscription->owner == owner && subscription->type == type)
            subscription->owner.clear();
    }
    forgetGoneOwners();
}

bool IConnection::hasEventListener(const QString& type) const
{
    return std::ranges::any_of(m_subscriptions, [&](const auto& subscription) {
        return subscription->owner && subscription->type == type;
    });
}

void IConnection::forgetGoneOwners()
{
    m_subscriptions.removeIf([](const auto& subscription) { return !subscription->owner; });
}

void IConnection::dispatchEvent(const ConnectionEvent& event)
{
    // The copy shares the subscriptions, so clearing an owner shows here too, while a listener
    // added meanwhile waits for the next event. No member is touched after this line, since a
    // listener may destroy the connection.
    const auto subscriptions = m_subscriptions;
    for (const auto& subscription : subscriptions) {
        if (subscription->owner && subscription->type == event.type)
            subscription->listener(event);
    }
}
