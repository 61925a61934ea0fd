/*
 * Turns the frames of announced players into actions on tables and answers with an error code
 * where a request to create, join or unjoin is refused. One map holds the tables by id and another
 * the table where each seated player sits; the list of tables reads both. Tables report back by
 * signals, whose handlers remove released players and closed tables from these maps.
 */
#include "services/game/Lobby.h"

#include "client/core/commands/BaseCommandCode.h"
#include "client/core/commands/BaseErrorCodes.h"
#include "client/core/utils/Json.h"
#include "services/ServiceError.h"

using namespace BaseErrorCodes;
using Stage = Table::Stage;

namespace {

/// 0, which no table has, for all that is not a whole number.
int readRoomID(const QJsonValue& id)
{
    // Clients may send the id as text or as a number: "17" and 17 both give 17, while "17x", 17.5
    // and a missing id give 0.
    return id.isString() ? id.toString().toInt() : id.toInt();
}

} // namespace

Lobby::Lobby(Venue& venue)
    : m_venue(venue)
    // Here rather than with the first table, which should not wait for the disk.
    , m_nextID(venue.store.reserveTableIds(RESERVED_IDS))
    , m_reservedEnd(m_nextID + RESERVED_IDS)
{
}

Lobby::~Lobby()
{
    // Closing a table erases its entry through the handler set in createTable(), which is what
    // ends this loop. Hence the first entry is looked up afresh each time.
    while (!m_tables.empty())
        m_tables.begin()->second->close();
}

void Lobby::handle(const Identity& player, Connection& connection, const Frame& frame)
{
    const QJsonObject& request = frame.message;
    if (frame.name == "game") {
        // A request that names another table than the player's own is dropped without an answer.
        if (Table* table = tableOf(player.id, request["to_room_id"]))
            table->onRequest(player.id, request["name"].toString(), request["message"].toObject());
    } else if (frame.name == "get tables") {
        connection.chargeForCostlyFrame();
        // Whoever asks for the list gives up a seat at a finished game, but keeps one at a table
        // that is waiting or playing.
        leaveIf(player.id, Stage::Finished);
        m_list.watch(player.id, connection);
        m_list.sendTo(player.id);
    } else if (frame.name == "new table") {
        createTable(player, connection, request);
    } else if (frame.name == "join table") {
        join(player, connection, request);
    } else if (frame.name == "dont find room") {
        // A seat in a game that is starting or running survives this, so the player can come back
        // to it.
        m_list.unwatch(player.id);
        leaveIf(player.id, Stage::Waiting);
        leaveIf(player.id, Stage::Finished);
    } else if (frame.name == "ready") {
        connection.chargeForCostlyFrame();
        ready(player.id, connection, request);
    } else if (frame.name == "leave") {
        if (Table* table = tableOf(player.id, request["to_room_id"]))
            table->onLeft(player.id, Seat::QUIT);
    }
}

void Lobby::onDisconnected(AccountId player)
{
    m_list.unwatch(player);
    if (Table* table = m_seated.value(player))
        table->onLeft(player, Seat::DISCONNECTED);
}

void Lobby::createTable(const Identity& player, Connection& connection, const QJsonObject& request)
{
    const auto answer = [&](int errorCode, int roomID = 0) {
        connection.send({"new table response",
                         {{"errorCode", errorCode}, {"roomID", roomID}, {"isStarting", false}}});
    };
    const std::optional<TableSettings> settings = TableSettings::read(request);
    if (!settings)
        return answer(ERRCODE_INVALID_COMMAND_PARAMETERS);
    // The word list is looked for on the disk, and a new table goes out to all who watch.
    connection.chargeForCostlyFrame();
    if (m_tables.size() >= MOST_TABLES || !WordLists::exists(settings->options.lang))
        return answer(ERRCODE_TABLE_CREATION_LOCKED);

    int id = 0;
    try {
        // Taken before the table is made, so that a failing store leaves nothing to undo and the
        // client still gets an answer.
        id = newTableID();
    } catch (const ServiceError& error) {
        qWarning("Cannot take table ids: %s", error.what());
        return answer(ERRCODE_TABLE_CREATION_LOCKED);
    }
    auto* table = new Table(id, *settings, m_venue, this);
    m_tables.emplace(table->id(), table);
    connect(table, &Table::changed, this, [this] { m_list.onChanged(); });
    connect(table, &Table::released, this, [this, table](AccountId released) {
        // Only an entry that still points to this table is removed. A late release by a former
        // table must not cost the player a new seat.
        if (m_seated.value(released) == table) {
            m_seated.remove(released);
            m_list.onChangedFor(released);
        }
    });
    connect(table, &Table::closed, this, [this, table] {
        m_tables.erase(table->id());
        // The table is still emitting its signal here, so it cannot be deleted at once.
        table->deleteLater();
    });
    // The client learns the id before seat() can send it anything about the table.
    answer(ERRCODE_NO_ERROR, table->id());
    seat(player, connection, *table);
}

void Lobby::join(const Identity& player, Connection& connection, const QJsonObject& request)
{
    const int roomID = readRoomID(request["roomID"]);
    const auto answer = [&](int errorCode, const char* joined = "none") {
        connection.send({"join table response",
                         {{"errorCode", errorCode}, {"roomID", roomID}, {"joined", joined}}});
    };
    if (request["action"] == "unjoin") {
        const int refusal = unjoin(player.id, roomID);
        if (refusal == ERRCODE_NO_ERROR)
            connection.chargeForCostlyFrame();
        return answer(refusal);
    }
    if (request["action"] != "join")
        return answer(ERRCODE_INVALID_COMMAND_PARAMETERS);

    Table* table = find(roomID);
    // An unknown id gives a null table, which checkJoin() refuses, so the table is there once this
    // has passed.
    const int refusal = checkJoin(player.id, table, Json::toText(request["password"]));
    if (refusal != ERRCODE_NO_ERROR)
        return answer(refusal);
    connection.chargeForCostlyFrame();
    // The answer opens the waiting room, so it has to come before "game starting".
    answer(ERRCODE_NO_ERROR, "waiting");
    seat(player, connection, *table);
}

// The order decides which refusal a player hears: one who is seated here is told so even during
// the game, and the password is tried only at a table that is still waiting.
int Lobby::checkJoin(AccountId player, Table* table, const QString& password) const
{
    if (!table || table->stage() == Stage::Finished)
        return ERRCODE_ROOM_DOES_NO_EXIST;
    if (m_seated.value(player) == table)
        return ERRCODE_USER_ALREADY_JOINED;
    if (table->stage() != Stage::Waiting)
        return table->stage() == Stage::Starting ? ERRCODE_ROOM_FULL : ERRCODE_ROOM_IS_PLAYING;
    // A guess that comes too soon is told nothing new.
    return table->admit(player, password) == Table::Admission::Admitted
               ? ERRCODE_NO_ERROR
               : ERRCODE_WRONG_ROOM_PASSWORD;
}

int Lobby::unjoin(AccountId player, int roomID)
{
    Table* table = find(roomID);
    if (!table)
        return ERRCODE_ROOM_DOES_NO_EXIST;
    if (m_seated.value(player) != table)
        return ERRCODE_CAN_NOT_UNJOIN_NOT_JOINED;
    // Once the game is starting, the seat can no longer be given back this way; the "leave" frame
    // has no such condition.
    if (table->stage() != Stage::Waiting)
        return ERRCODE_CAN_NOT_UNJOIN_WHILE_PLAYING;
    table->onLeft(player, Seat::QUIT);
    return ERRCODE_NO_ERROR;
}

void Lobby::ready(AccountId player, Connection& connection, const QJsonObject& request)
{
    m_list.unwatch(player);
    // The list also offers to rejoin a table that is still waiting. The refusal leads back to the
    // lobby, where the player keeps the seat and is fetched when the game starts.
    Table* table = tableOf(player, request["to_room_id"]);
    if (!table || !table->onReady(player, connection, request.contains("roomID")))
        connection.send(Seat::gameFrame(BaseCommandCode::RESTORE_FAILED));
}

void Lobby::seat(const Identity& player, Connection& connection, Table& table)
{
    // This is never the same table: a new one has no players yet, and checkJoin() refuses those
    // who already sit there. Leaving comes first, so that a player never holds two seats.
    if (Table* previous = m_seated.value(player.id))
        previous->onLeft(player.id, Seat::MOVED_ON);
    // Seated and watching before the table acts, so that handlers of the signals it emits find the
    // player in place.
    m_seated.insert(player.id, &table);
    m_list.watch(player.id, connection);
    table.seat(player, connection);
}

void Lobby::leaveIf(AccountId player, Stage stage)
{
    if (Table* table = m_seated.value(player); table && table->stage() == stage)
        table->onLeft(player, Seat::QUIT);
}

int Lobby::newTableID()
{
    // With ids 5000 to 5999 the end is 6000, which is not handed out itself. If the store throws
    // below, both numbers stay equal and the next call tries again.
    if (m_nextID == m_reservedEnd) {
        // Only when the disk has not kept up, or failed to keep the block, does a table wait.
        const std::optional<int> taken = m_venue.store.reservedTableIds();
        m_nextID = taken ? *taken : m_venue.store.reserveTableIds(RESERVED_IDS);
        m_reservedEnd = m_nextID + RESERVED_IDS;
        m_isReserving = false;
    }
    // In that block, id 5500 is the first with only 500 left, so it asks for more. The flag keeps
    // the ids after it from asking again.
    if (!m_isReserving && m_reservedEnd - m_nextID <= RESERVED_IDS / 2) {
        m_venue.store.reserveTableIdsLater(RESERVED_IDS);
        m_isReserving = true;
    }
    return m_nextID++;
}

Table* Lobby::tableOf(AccountId player, const QJsonValue& roomID) const
{
    // Looked up by player, not by id, so nobody reaches a table without a seat there. An
    // unreadable id is 0 and matches none.
    Table* table = m_seated.value(player);
    return table && table->id() == readRoomID(roomID) ? table : nullptr;
}

Table* Lobby::find(int roomID) const
{
    const auto entry = m_tables.find(roomID);
    return entry == m_tables.end() ? nullptr : entry->second;
}
