/*
 * Puts a filter in front of the common game rules: a seat's request is charged, answered or
 * refused here, or passed to handleCommand(). What the rules send comes back through the
 * overridden send methods, which turn player ids into seats and skip those who are absent. The
 * seats are shared with their owner and read anew for each frame, so a change of presence counts
 * from the next one on.
 */
#include "services/game/OnlineGame.h"

#include "Config.h"
#include "client/core/commands/BaseCommandCode.h"
#include "commands/TavlenCommands.h"
#include "commands/TavlenErrorCodes.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace BaseCommandCode;
using namespace TavlenCommands;

namespace {

/// No player has this id.
constexpr int NOBODY = 0;

std::vector<ServerPlayer> playersAt(const Seats& seats)
{
    std::vector<ServerPlayer> players;
    for (const Seat& seat : seats)
        players.push_back({seat.player.id, seat.player.nickname});
    return players;
}

QJsonObject userLeft(const Seat& seat)
{
    return {{"playerID", seat.player.id}, {"reason", seat.absence}};
}

bool isCostly(const QString& name)
{
    return name == OUTGOING_QUERY_DICTIONARY_REQUEST || name == OUTGOING_WORD_DESCRIPTION_REQUEST
           || name == OUTGOING_BOARD_RESET_REQUEST || name == SEND_CHAT_ROOM_MESSAGE;
}

} // namespace

// The rules get their own copy of ids and nicknames, in the order of the seats, while presence is
// read from the seats themselves.
OnlineGame::OnlineGame(const GameOptions& options, const Seats& seats, Venue& venue)
    : GameHost(options, playersAt(seats))
    , m_seats(seats)
    , m_venue(venue)
{
}

void OnlineGame::start()
{
    sendToParticipants(INCOMING_PLAYERS_INFO, playersInfo());
    m_turns.start();
    for (const Seat& seat : m_seats)
        sendPresenceTo(seat);

    // The game does not wait for its words: m_words is set when the list arrives, and a null list
    // is reported by a signal.
    m_venue.wordLists.request(m_game.options.lang, this, [this](const WordList::Shared& words) {
        m_words = words;
        if (!words)
            Q_EMIT wordListFailed();
    });
}

// The seat must already be marked present, or its frames would be dropped. The order is that of
// start(): players, position, then presence.
void OnlineGame::onJoined(const Seat& seat)
{
    seat.sendIfPresent(INCOMING_PLAYERS_INFO, playersInfo());
    m_turns.sendPositionTo(*getPlayerByID(seat.player.id));
    sendPresenceTo(seat);
    sendToOtherParticipants(USER_JOINED, seat.player.id, {{"playerID", seat.player.id}});
}

void OnlineGame::onLeft(const Seat& seat)
{
    // The reason is read from the seat, so it has to be set before this call.
    sendToOtherParticipants(USER_LEFT, seat.player.id, userLeft(seat));
}

void OnlineGame::handleRequest(const Seat& seat, const QString& name, const QJsonObject& data)
{
    const ServerPlayer& player = *getPlayerByID(seat.player.id);
    const GameOptions& options = m_game.options;
    // Charged before the work is done. A seat that makes a costly request must have a live
    // connection, as this is not checked here.
    if (isCostly(name))
        seat.connection->chargeForCostlyFrame();

    if (name == SEND_CHAT_ROOM_MESSAGE) {
        chat(seat, data["message"]);
    } else if (name == OUTGOING_BAG_JOKER_REQUEST) {
        // The rules see this request only after the payment has gone through.
        sellExtra(seat, name, Config::BAG_SNEAK_CREDITS);
    } else if (name == OUTGOING_SEE_OTHERS_JOKER_REQUEST) {
        sellExtra(seat, name, Config::SEE_OTHERS_CREDITS);
    } else if (name == OUTGOING_FINISH_GAME_REQUEST) {
        claimVictory(seat);
    } else if (name == OUTGOING_WORD_DESCRIPTION_REQUEST) {
        // No word on the board is longer than this, so the cut bounds both the look-up and the
        // echo in the answer.
        const QString word = data["word"].toString().left(BOARD_SIZE);
        sendTo(player, INCOMING_WORD_DESCRIPTION_RESPONSE,
               {{"errorCode", 0},
                {"word", word},
                {"description", m_venue.describe(options.lang, word)}});
    } else if (name == OUTGOING_SWAP_LETTER_REQUEST && !options.tilesReplacementEnabled) {
        // The tile has left the client's rack, and comes back only with an answer.
        m_sideRequests.refuseSwap(player, data, TavlenErrorCodes::ERRCODE_CANT_SWAP_LETTER_NOT_NOW);
    } else if (name == OUTGOING_QUERY_DICTIONARY_REQUEST && !options.dictionaryUseEnabled) {
        // An empty list rather than silence, so the query still gets its answer.
        sendTo(player, INCOMING_QUERY_DICTIONARY_RESPONSE, {{"matchesList", QJsonArray()}});
    } else {
        // Swaps and dictionary queries get here too when the table's options allow them.
        handleCommand(&player, name, data);
    }
}

void OnlineGame::sendTo(const ServerPlayer& client, const QString& name, const QJsonObject& data)
{
    for (const Seat& seat : m_seats) {
        if (seat.player.id == client.id)
            seat.sendIfPresent(name, data);
    }
}

void OnlineGame::sendToParticipants(const QString& name, const QJsonObject& data)
{
    // As no seat has this id, nobody is left out.
    sendToOtherParticipants(name, NOBODY, data);
}

void OnlineGame::sendToOtherParticipants(const QString& name, int clientID, const QJsonObject& data)
{
    for (const Seat& seat : m_seats) {
        if (seat.player.id != clientID)
            seat.sendIfPresent(name, data);
    }
}

void OnlineGame::gameFinished(int winnerID, bool /*isSurrender*/)
{
    Q_EMIT finished(winnerID);
}

QJsonObject OnlineGame::playersInfo() const
{
    QJsonArray entries;
    for (const Seat& seat : m_seats) {
        entries.append(QJsonObject{{"id", seat.player.id},
                                   {"nickname", seat.player.nickname},
                                   {"avatar", seat.player.avatar},
                                   {"rank", seat.player.rank},
                                   {"externalID", ""}}); // What was announced is a secret.
    }
    return {{"playersInfo", entries}};
}

/// A client shows the others as offline until it hears, after "start", that they have joined.
void OnlineGame::sendPresenceTo(const Seat& seat)
{
    for (const Seat& other : m_seats) {
        // Compares addresses, so the seat passed in must be an element of m_seats and not a copy.
        if (&other != &seat && other.isPresent)
            seat.sendIfPresent(USER_JOINED, {{"playerID", other.player.id}});
    }
    for (const Seat& other : m_seats) {
        // The seat itself needs no exception here: if it were absent, nothing would be sent to it
        // at all.
        if (!other.isPresent)
            seat.sendIfPresent(USER_LEFT, userLeft(other));
    }
}

void OnlineGame::chat(const Seat& seat, const QJsonValue& message)
{
    // With a line break one could write into the chat log under another's name.
    static const QRegularExpression breaks(R"([\p{Cc}\p{Zl}\p{Zp}])");
    QString text = message.toString();
    // Anything but a string reads as empty. The length counts UTF-16 units, and a message that
    // fails is dropped whole, without an answer.
    if (text.isEmpty() || text.size() > Config::CHAT_MESSAGE_MAX || !text.isValidUtf16())
        return;
    // The sender gets the message back as well. Each break becomes one space, so the text keeps
    // its length.
    sendToParticipants(INCOMING_ROOM_CHAT_MESSAGE,
                       {{"sender", seat.player.id}, {"message", text.replace(breaks, " ")}});
}

void OnlineGame::sellExtra(const Seat& seat, const QString& name, int price)
{
    const AccountId buyer = seat.player.id;
    // The answer may come after this method has returned, so the id and the name are copied and
    // the player is looked up again. Without payment the command is not run.
    m_venue.store.charges().claim(buyer, price, this, [this, buyer, name](bool isPaid) {
        if (isPaid)
            handleCommand(getPlayerByID(buyer), name, {});
    });
}

void OnlineGame::claimVictory(const Seat& seat)
{
    // The opponent is whichever end of the list is not this seat, which holds only for two seats;
    // the next check ends the call for any other number.
    const Seat& other = &seat == &m_seats.front() ? m_seats.back() : m_seats.front();
    if (m_seats.size() != 2 || other.isPresent || gameEnded())
        return;
    // Someone absent since 40 s on this clock has been gone for 60 s when it shows 100 s. Reaching
    // the limit exactly is enough.
    const Milliseconds gone = Clock::current().elapsed() - other.absentSince;
    if (gone >= std::chrono::seconds(Config::FINISH_GAME_TIME))
        handleCommand(getPlayerByID(seat.player.id), OUTGOING_FINISH_GAME_REQUEST, {});
    else // The client has put its End button away, and only this brings it back.
        seat.sendIfPresent(USER_LEFT, userLeft(other));
}
