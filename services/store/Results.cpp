/*
 * Writes finished tables into the database and reads them back as a player's totals and history. A
 * recording stores the game, then its seats, and moves the Elo points if somebody won. Nothing
 * here opens a transaction, so a caller has to put one around a recording to keep it whole.
 * Broken-off games stay out of the totals but do appear in the history.
 */
#include "services/store/Results.h"

#include "services/store/Elo.h"

namespace {

using Seat = TableResult::Seat;

// Counts the seats that stand strictly better, so equals share a place and the next place is
// skipped. If nobody left and the winner has 50 points, then 50, 30, 30 and 10 points give the
// places 1, 2, 2 and 4.
int placeOf(const Seat& own, const TableResult& table)
{
    const auto standing = [&table](const Seat& seat) {
        // Tuples compare from left to right: winning outweighs staying, and staying outweighs
        // points.
        return std::tuple(seat.account == table.winner, !seat.hasLeft, seat.points);
    };
    return 1 + std::ranges::count_if(table.seats, [&](const Seat& other) {
               return standing(other) > standing(own);
           });
}

} // namespace

void Results::record(const TableResult& table)
{
    const qint64 game = m_sql.insert(
        "INSERT INTO games (started, seconds, broken_off) VALUES (?, ?, ?)",
        {table.started.toSecsSinceEpoch(), qint64{table.duration.count()}, !table.winner});
    int number = 0;
    for (const Seat& seat : table.seats) {
        // An empty `winner` equals no account, so nobody has won a broken-off game.
        const bool hasWon = seat.account == table.winner;
        m_sql.change("INSERT INTO seats (game, seat, account, points, won) VALUES (?, ?, ?, ?, ?)",
                     {game, number++, seat.account, seat.points, hasWon});
    }
    if (table.winner)
        rate(table);
}

void Results::rate(const TableResult& table)
{
    QList<Elo::Contender> contenders;
    for (const Seat& seat : table.seats) {
        const auto row = m_sql.row("SELECT elo FROM accounts WHERE id = ?", {seat.account});
        contenders.append({row.value().value(0).toInt(), placeOf(seat, table)});
    }
    // Works from everyone's old points, so they are all read before the first is written. The
    // results are matched by position: entry i belongs to seat i.
    const QList<int> elo = Elo::after(contenders);
    for (qsizetype i = 0; i < elo.size(); ++i)
        m_sql.change("UPDATE accounts SET elo = ? WHERE id = ?", {elo[i], table.seats[i].account});
}

Statistics Results::statisticsOf(AccountId account)
{
    // An aggregate without GROUP BY gives one row even if nothing matches, so `first()` also holds
    // for an account without games.
    const QSqlRecord totals = m_sql
                                  .rows("SELECT count(*), total(won) FROM seats "
                                        "JOIN games ON id = game "
                                        "WHERE account = ? AND NOT broken_off",
                                        {account})
                                  .first();
    Statistics statistics{totals.value(0).toInt(), totals.value(1).toInt()};
    // `rows` has read everything before the loop starts, so `pastGame` is free to run a statement
    // of its own for each game.
    for (const QSqlRecord& row : m_sql.rows("SELECT games.* FROM seats JOIN games ON id = game "
                                            "WHERE account = ? ORDER BY game DESC LIMIT ?",
                                            {account, HISTORY_LENGTH}))
        statistics.history.append(pastGame(row));
    return statistics;
}

PastGame Results::pastGame(const QSqlRecord& row)
{
    PastGame game{
        .started = QDateTime::fromSecsSinceEpoch(row.value("started").toLongLong(), Qt::UTC),
        .duration = std::chrono::seconds(row.value("seconds").toLongLong()),
        .isBrokenOff = row.value("broken_off").toBool(),
    };
    // Deleting an account deletes its seats too, so an old game may list fewer participants than
    // it had.
    for (const QSqlRecord& seat : m_sql.rows("SELECT nickname, won FROM seats "
                                             "JOIN accounts ON id = account "
                                             "WHERE game = ? ORDER BY seat",
                                             {row.value("id")})) {
        game.participants.append(seat.value("nickname").toString());
        if (seat.value("won").toBool())
            game.winners.append(game.participants.last());
    }
    return game;
}
