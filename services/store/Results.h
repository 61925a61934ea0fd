#pragma once

#include "services/store/Account.h"
#include "services/store/Sql.h"

#include <QDateTime>

#include <chrono>

/// How a table ended.
struct TableResult {
    struct Seat {
        AccountId account = 0;
        int points = 0;
        /// Who has left is placed behind all who stayed, whatever the points.
        bool hasLeft = false;
    };

    QDateTime started;
    std::chrono::seconds duration{};
    QList<Seat> seats;
    /// As the game announced it. Without one the game was broken off: it shows in the history, but
    /// counts for nothing.
    std::optional<AccountId> winner;
};

struct PastGame {
    QDateTime started;
    std::chrono::seconds duration{};
    QStringList participants;
    QStringList winners;
    bool isBrokenOff = false;
};

struct Statistics {
    int games = 0;
    int wins = 0;
    /// The latest to end comes first.
    QList<PastGame> history;
};

class Results {
public:
    static constexpr int HISTORY_LENGTH = 10;

    explicit Results(Sql& sql)
        : m_sql(sql)
    {
    }

    /// Also moves the players' Elo points. Behind the winner, they are placed by their points.
    void record(const TableResult& table);

    Statistics statisticsOf(AccountId account);

private:
    void rate(const TableResult& table);
    PastGame pastGame(const QSqlRecord& row);

    Sql& m_sql;
};
