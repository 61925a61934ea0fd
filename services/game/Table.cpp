/*
 * Takes a table through its stages: seats fill while it waits, a full table waits for the game
 * screens, start() sets up the game, and finish() or close() ends it. One timer, m_deadline,
 * serves the wait of the current stage, so a stage that begins a wait takes the timer over.
 * Departures go through onLeft(), which frees the seat before the table is full and later marks
 * the player as absent. Listeners learn through signals of changes to the row, of players who lose
 * their claim and of the end.
 */
#include "services/game/Table.h"

#include "client/core/commands/BaseCommandCode.h"

#include <QJsonArray>
#include <QJsonDocument>

Table::Table(int id, TableSettings settings, Venue& venue, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_settings(std::move(settings))
    , m_venue(venue)
{
    // Before any other listener, who may want the new row.
    connect(this, &Table::changed, this, [this] { m_encodedRow.clear(); });
}

Table::Admission Table::admit(AccountId player, const QString& password)
{
    if (m_settings.password.isEmpty())
        return Admission::Admitted;
    const Milliseconds now = Clock::current().elapsed();
    m_guesses.removeIf(
        [now](const auto& entry) { return now >= entry.value().pauseEnds + GUESSES_FORGOTTEN; });
    const auto found = m_guesses.constFind(player);
    // A try during the pause is turned away before the comparison and does not lengthen the pause.
    if (found != m_guesses.cend() && now < found->pauseEnds)
        return Admission::TooSoon;
    if (password == m_settings.password) {
        m_guesses.remove(player);
        return Admission::Admitted;
    }

    Guesses& guesses = m_guesses[player];
    // Wrong guesses 1 to 3 give 0 or less here and earn no pause. The 4th gives 1 and a pause of 1
    // s, the 5th a pause of 2 s, the 6th one of 4 s. The exponent stops at 30, as a larger shift
    // would overflow an int.
    const int beyondFree = ++guesses.wrong - FREE_GUESSES;
    guesses.pauseEnds =
        now + (beyondFree > 0 ? FIRST_PAUSE * (1 << std::min(beyondFree - 1, 30)) : 0ms);
    return Admission::WrongPassword;
}

QJsonObject Table::row() const
{
    QJsonArray names;
    for (const Seat& seat : m_seats)
        names.append(seat.player.nickname);
    const GameOptions& options = m_settings.options;
    return {{"id", m_id},
            {"creatorUsername", m_creator},
            {"maxPlayers", options.numPlayers},
            {"numPlayers", names.size()},
            {"participantUsernames", names},
            {"hasPassword", !m_settings.password.isEmpty()},
            {"vip", false},
            {"credits", 0},
            {"dateCreated", m_created.toMSecsSinceEpoch()},
            {"numTiles", options.numTiles},
            {"timeToThink", options.timeToThink},
            {"vowelConsonantBagsEnabled", options.vowelConsonantBagsEnabled},
            {"tilesReplacementEnabled", options.tilesReplacementEnabled},
            {"jokerReplacementEnabled", true},
            {"dictionaryUseEnabled", options.dictionaryUseEnabled}};
}

const QByteArray& Table::encodedRow() const
{
    if (m_encodedRow.isEmpty())
        m_encodedRow = QJsonDocument(row()).toJson(QJsonDocument::Compact);
    return m_encodedRow;
}

void Table::seat(const Identity& player, Connection& connection)
{
    if (m_seats.empty())
        m_creator = player.nickname;
    m_seats.push_back({player, &connection});
    if (std::ssize(m_seats) == m_settings.options.numPlayers) {
        m_stage = Stage::Starting;
        m_deadline.start(READY_WAIT, [this] { start(); });
        for (const Seat& seat : m_seats)
            seat.connection->send({"game starting", {{"roomID", m_id}}});
    }
    Q_EMIT changed();
}

bool Table::onReady(AccountId player, Connection& connection, bool isRejoin)
{
    if (m_stage != Stage::Starting && m_stage != Stage::Playing)
        return false;
    Seat& seat = seatOf(player);
    // A repeated report from a player who is present changes nothing, not even the connection; a
    // rejoin does replace it.
    if (seat.isPresent && !isRejoin)
        return true;
    seat.connection = &connection;
    seat.isPresent = true;

    if (m_stage == Stage::Playing) {
        m_deadline.stop();
        m_game->onJoined(seat);
    } else if (std::ranges::all_of(m_seats, &Seat::isPresent)) {
        start();
    }
    return true;
}

void Table::onRequest(AccountId player, const QString& name, const QJsonObject& data)
{
    if (const Seat& seat = seatOf(player); m_game && seat.isPresent)
        m_game->handleRequest(seat, name, data);
}

void Table::onLeft(AccountId player, QLatin1StringView reason)
{
    if (m_stage == Stage::Waiting) {
        std::erase_if(m_seats, [=](const Seat& seat) { return seat.player.id == player; });
        Q_EMIT released(player);
        Q_EMIT changed();
        if (m_seats.empty())
            close();
        return;
    }

    Seat& seat = seatOf(player);
    // The old value tells a first departure from a repeated one, so that absentSince is set and
    // the game is told once for each absence.
    const bool wasPresent = std::exchange(seat.isPresent, false);
    // Who has quit and then closes the program has still quit.
    if (wasPresent || reason != Seat::DISCONNECTED)
        seat.absence = reason;
    if (wasPresent)
        seat.absentSince = Clock::current().elapsed();
    // A player who drops out of a running game for another reason keeps the claim and may rejoin.
    if (reason == Seat::MOVED_ON || m_stage == Stage::Finished)
        Q_EMIT released(player);

    if (m_stage == Stage::Playing && wasPresent)
        m_game->onLeft(seat);
    if (m_stage != Stage::Finished)
        watchForAbandonment();
    else if (!isAnyonePresent())
        close();
}

void Table::close()
{
    if (m_stage == Stage::Closed)
        return;
    if (m_stage == Stage::Playing && m_game->state().phase != GameState::Phase::BeforeDeal)
        record(std::nullopt);
    // Set before the game and the listeners are told, so a call that comes back here returns at
    // once.
    m_stage = Stage::Closed;
    m_deadline.stop();
    if (m_game)
        m_game->leave();
    // Includes players whom onLeft() or finish() has released already, so listeners may hear of
    // the same player twice.
    for (const Seat& seat : m_seats)
        Q_EMIT released(seat.player.id);
    Q_EMIT closed();
}

Seat& Table::seatOf(AccountId player)
{
    // The player must have a seat here, since the result of the search is dereferenced as it
    // stands.
    return *std::ranges::find(m_seats, player, [](const Seat& seat) { return seat.player.id; });
}

bool Table::isAnyonePresent() const
{
    return std::ranges::any_of(m_seats, &Seat::isPresent);
}

void Table::start()
{
    m_stage = Stage::Playing;
    m_deadline.stop();
    m_started = Clock::current().now();
    for (Seat& seat : m_seats) {
        seat.absentSince = Clock::current().elapsed();
        // The games since the announcement may have changed the rank that the players see.
        m_venue.store.refresh(seat.player);
    }

    m_game.emplace(m_settings.options, m_seats, m_venue);
    // Connected before the game starts, so that a signal sent from within its start() is not
    // missed.
    connect(&*m_game, &OnlineGame::finished, this, &Table::finish);
    connect(&*m_game, &OnlineGame::wordListFailed, this, [this] {
        for (const Seat& seat : m_seats)
            seat.sendIfPresent(BaseCommandCode::RESTORE_FAILED, {});
        close();
    });
    m_game->start();
    // READY_WAIT may have run out with nobody at the table, and then no departure need follow that
    // would make this check.
    watchForAbandonment();
}

void Table::watchForAbandonment()
{
    if (isAnyonePresent())
        return;
    // One lost connection is enough to keep the game waiting; without any, the table closes at
    // once. A wait that already runs is not started afresh, so later departures do not prolong it.
    const bool hopesForAnyone = std::ranges::any_of(
        m_seats, [](const Seat& seat) { return seat.absence == Seat::DISCONNECTED; });
    if (!hopesForAnyone)
        close();
    else if (!m_deadline.isActive())
        m_deadline.start(REJOIN_WAIT, [this] { close(); });
}

void Table::finish(AccountId winner)
{
    // A game that has run out on time-outs with nobody there has no winner.
    if (!isAnyonePresent())
        return close();

    record(winner);
    m_stage = Stage::Finished;
    m_deadline.start(AFTERMATH, [this] { close(); });
    for (const Seat& seat : m_seats) {
        if (!seat.isPresent)
            Q_EMIT released(seat.player.id);
    }
}

void Table::record(std::optional<AccountId> winner)
{
    // Raised to zero below, in case the clock was set back during the game.
    const std::chrono::seconds duration(m_started.secsTo(Clock::current().now()));
    TableResult result{m_started, std::max(duration, 0s), {}, winner};
    for (const Seat& seat : m_seats) {
        const int points = m_game->getPlayerByID(seat.player.id)->points;
        result.seats.append({seat.player.id, points, !seat.isPresent});
    }
    m_venue.store.record(std::move(result));
}
