#pragma once

#include "services/game/OnlineGame.h"
#include "services/game/TableSettings.h"

/// A table from its first player to its last: who sits there, who is looking, and when its game
/// starts and is given up.
class Table : public QObject {
    Q_OBJECT

public:
    enum class Stage {
        Waiting,
        /// Full, and waiting for the players' game screens.
        Starting,
        Playing,
        /// The players may still talk and look up words. They need not say that they go.
        Finished,
        Closed,
    };

    enum class Admission {
        Admitted,
        WrongPassword,
        /// The player has guessed wrong too often of late: the password was not even compared.
        TooSoon,
    };

    /// Wrong passwords that a player may try at once. Each after them makes the next wait twice as
    /// long as the one before, starting from `FIRST_PAUSE`.
    static constexpr int FREE_GUESSES = 3;
    static constexpr Milliseconds FIRST_PAUSE = 1s;
    /// The wrong guesses are forgotten once the player has left it at that for so long after the
    /// pause that they earned.
    static constexpr Milliseconds GUESSES_FORGOTTEN = 10min;

    static constexpr Milliseconds READY_WAIT = 10s;
    /// How long a game that nobody is looking at waits for those who lost their connection.
    static constexpr Milliseconds REJOIN_WAIT = 60s;
    static constexpr Milliseconds AFTERMATH = 10min;

    Table(int id, TableSettings settings, Venue& venue, QObject* parent);

    int id() const { return m_id; }
    Stage stage() const { return m_stage; }
    const Seats& seats() const { return m_seats; }
    /// Whether the password lets the player in. A player let in starts with a clean slate.
    Admission admit(AccountId player, const QString& password);

    /// The entry of "tables".
    QJsonObject row() const;
    /// The same as JSON text, which is kept until the row changes.
    const QByteArray& encodedRow() const;

    /// Only while waiting. The last free seat starts the game.
    void seat(const Identity& player, Connection& connection);

    /// The player's game screen has opened. False if there is no game for it.
    bool onReady(AccountId player, Connection& connection, bool isRejoin);
    void onRequest(AccountId player, const QString& name, const QJsonObject& data);
    /// Before the start this frees the seat. Later the player may come back, unless `MOVED_ON`.
    void onLeft(AccountId player, QLatin1StringView reason);

    /// A running game is recorded as broken off, unless it has not been dealt yet.
    void close();

Q_SIGNALS:
    /// The table's row has changed, or whether it is listed.
    void changed();
    /// The player has no claim on this table any more.
    void released(AccountId player);
    void closed();

private:
    Seat& seatOf(AccountId player);
    bool isAnyonePresent() const;
    void start();
    void watchForAbandonment();
    void finish(AccountId winner);
    void record(std::optional<AccountId> winner);

    const int m_id;
    const TableSettings m_settings;
    Venue& m_venue;
    const QDateTime m_created = Clock::current().now();
    QString m_creator;
    mutable QByteArray m_encodedRow;

    struct Guesses {
        int wrong = 0;
        Milliseconds pauseEnds;
    };
    /// Of those who have guessed wrong.
    QHash<AccountId, Guesses> m_guesses;

    Stage m_stage = Stage::Waiting;
    Seats m_seats;
    QDateTime m_started;
    std::optional<OnlineGame> m_game;
    /// For the wait that belongs to the stage.
    Timer m_deadline;
};
