#pragma once

#include "services/store/Charges.h"
#include "services/store/Database.h"
#include "services/store/Results.h"

#include <memory>
#include <mutex>
#include <optional>

/// All that the game server and the web API share. Make it on the game's thread.
class Store {
public:
    /// Makes the folder if need be, or throws a `ServiceError` that says why it is unusable.
    explicit Store(const QString& folder);

    /// Whose ticket that is, with their Elo points as they stand. For the game's thread, which it
    /// never makes wait for another: it reads through a connection of its own.
    std::optional<Identity> identify(const QString& ticket);
    /// Brings the player's Elo points and rank up to date, on the game's thread as `identify`. A
    /// failure to read them is logged and leaves them as they were.
    void refresh(Identity& player);

    /// The first of `count` table ids in a row that no run has been given before, unless some two
    /// thousand million have been. Waits for the disk.
    int reserveTableIds(int count);
    /// Takes `count` more ids so in the background, and returns at once.
    void reserveTableIdsLater(int count);
    /// The first of the ids that the last `reserveTableIdsLater` took, once they are on the disk,
    /// and only once. Never, if that failed.
    std::optional<int> reservedTableIds();

    /// Returns at once; the table is written a moment later, and before the store goes.
    void record(TableResult table);

    Charges& charges() { return m_charges; }

    /// For threads that may wait for the disk.
    Database& database() { return m_database; }

private:
    /// Handed from the writer's thread to the game's.
    struct ReservedIds {
        std::mutex mutex;
        std::optional<int> first;
    };

    Database m_database;
    Sql m_reader;
    Charges m_charges;
    std::shared_ptr<ReservedIds> m_reserved = std::make_shared<ReservedIds>();
};
