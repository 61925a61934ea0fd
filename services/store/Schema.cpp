#include "services/store/Schema.h"

#include "platform/Clock.h"
#include "services/ServiceError.h"
#include "services/store/Sql.h"

namespace {

constexpr int VERSION = 2;

constexpr Sql::Statement TABLES[] = {
    R"(CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT UNIQUE COLLATE NOCASE,
        social_id TEXT UNIQUE,
        first_name TEXT NOT NULL DEFAULT '',
        last_name TEXT NOT NULL DEFAULT '',
        gender TEXT NOT NULL DEFAULT '',
        coins INTEGER NOT NULL CHECK (coins >= 0),
        elo INTEGER NOT NULL))",
    R"(CREATE TABLE passwords (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        hash TEXT NOT NULL,
        made INTEGER NOT NULL,
        PRIMARY KEY (account, kind)))",
    R"(CREATE TABLE avatars (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        jpeg BLOB NOT NULL))",
    R"(CREATE TABLE sign_ins (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        ticket_hash BLOB NOT NULL UNIQUE,
        cookie_hash BLOB NOT NULL UNIQUE,
        root TEXT NOT NULL,
        expires INTEGER NOT NULL))",
    "CREATE INDEX sign_ins_by_account ON sign_ins (account)",
    "CREATE INDEX sign_ins_by_expiry ON sign_ins (expires)",
    R"(CREATE TABLE games (
        id INTEGER PRIMARY KEY,
        started INTEGER NOT NULL,
        seconds INTEGER NOT NULL,
        broken_off INTEGER NOT NULL))",
    R"(CREATE TABLE seats (
        game INTEGER NOT NULL REFERENCES games,
        seat INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        points INTEGER NOT NULL,
        won INTEGER NOT NULL,
        PRIMARY KEY (game, seat)))",
    "CREATE UNIQUE INDEX seats_by_account ON seats (account, game)",
    R"(CREATE TABLE reports (
        id INTEGER PRIMARY KEY,
        received INTEGER NOT NULL,
        username TEXT NOT NULL,
        email TEXT NOT NULL,
        subject TEXT NOT NULL,
        version TEXT NOT NULL,
        os TEXT NOT NULL,
        message TEXT NOT NULL))",
};

/// Added in the second version.
constexpr Sql::Statement TABLE_IDS = R"(CREATE TABLE table_ids (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        last INTEGER NOT NULL))";
/// Where a database of the first version goes on: far past the ids that a run of it gave out.
constexpr int FIRST_VERSION_IDS = 1'000'000;

} // namespace

void prepareDatabase(Sql& sql)
{
    // With a write-ahead log a reader never waits for the writer.
    sql.rows("PRAGMA journal_mode = WAL");
    sql.rows("PRAGMA synchronous = FULL");
    sql.rows("PRAGMA foreign_keys = ON");

    sql.transact([&sql] {
        const int found = sql.rows("PRAGMA user_version").first().value(0).toInt();
        if (found > VERSION)
            throw ServiceError("a newer version of this program has written it");
        if (found == 0) {
            for (const Sql::Statement table : TABLES)
                sql.change(table);
        }
        if (found < 2)
            sql.change(TABLE_IDS);
        // The first version gave ids from 1 at every start, and its clients may hold any of them.
        if (found == 1)
            sql.change("INSERT INTO table_ids (id, last) VALUES (1, ?)", {FIRST_VERSION_IDS});
        // Written at every start, which shows at once whether the file can be written.
        static_assert(VERSION == 2);
        sql.change("PRAGMA user_version = 2");
    });
}

long long storedNow()
{
    return Clock::current().now().toSecsSinceEpoch();
}
