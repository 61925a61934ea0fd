#pragma once

#include "services/store/Charges.h"
#include "services/store/Database.h"
#include "services/store/Results.h"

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

    /// Returns at once; the table is written a moment later, and before the store goes.
    void record(TableResult table);

    Charges& charges() { return m_charges; }

    /// For threads that may wait for the disk.
    Database& database() { return m_database; }

private:
    Database m_database;
    Sql m_reader;
    Charges m_charges;
};
