#pragma once

#include "services/game/Table.h"

#include <QSet>

#include <map>

/// Keeps "tables" up to date for those who may have the list or a waiting room on their screens.
/// A client shows no full table but the player's own, so no other is sent.
class TableList {
public:
    /// Of the tables with a free seat, the newest are listed.
    static constexpr int MOST_ROWS = 100;
    /// Changes are gathered for this long before the list goes out.
    static constexpr Milliseconds DELAY = 250ms;

    TableList(const std::map<int, Table*>& tables, const QHash<AccountId, Table*>& seated);

    /// `connection` must live until the player is unwatched.
    void watch(AccountId player, Connection& connection) { m_watchers.insert(player, &connection); }
    void unwatch(AccountId player) { m_watchers.remove(player); }

    /// At once, to one who watches.
    void sendTo(AccountId player);

    void onChanged();
    void onChangedFor(AccountId player);

private:
    /// The list of somebody without a seat.
    struct OpenTables {
        QSet<int> ids;
        QByteArray frame;
    };

    const OpenTables& openTables();
    void schedulePush();
    void push();

    const std::map<int, Table*>& m_tables;
    const QHash<AccountId, Table*>& m_seated;
    QHash<AccountId, Connection*> m_watchers;
    std::optional<OpenTables> m_open;

    bool m_isNewForAll = false;
    QSet<AccountId> m_isNewFor;
    Timer m_push;
};
