/*
 * Carries a local game's messages to its players: a human's go to the one receiver, a robot's to
 * `handleCommandToRobot`, which is told only the name. Seats and ids are fixed when the host is
 * made. In pass-to-play a broadcast goes out once, because all share one screen, and
 * `passToPlayer` records who holds the device.
 */
#include "controller/server/SinglePlayerServer.h"

#include "client/core/model/Texts.h"
#include "commands/TavlenCommands.h"

#include <QJsonArray>

namespace {

QString numbered(const QString& key, int number)
{
    return Texts::Get(key) + ' ' + QString::number(number);
}

std::vector<ServerPlayer> createPlayers(const GameOptions& options)
{
    std::vector<ServerPlayer> players;
    // Invalid options give no players at all, so whatever uses `players.front()` needs valid ones.
    for (int seat = 0; options.isValid() && seat < options.numPlayers; ++seat) {
        const int id = SinglePlayerServer::idOfSeat(seat, options.isPassToPlayer);
        players.push_back(
            {id, id < 0 ? numbered("Robot", seat) : SinglePlayerServer::playerNames().value(seat)});
    }
    return players;
}

} // namespace

QStringList& SinglePlayerServer::playerNames()
{
    // Built on the first call. Callers may change the names through the reference, which affects
    // only hosts made afterwards.
    static QStringList names{numbered("Player", 1), numbered("Player", 2), numbered("Player", 3),
                             numbered("Player", 4), numbered("Player", 5)};
    return names;
}

int SinglePlayerServer::idOfSeat(int seat, bool isPassToPlayer)
{
    // Solo seats 0, 1 and 2 get 9, -1 and -2; in pass-to-play they get 9, 10 and 11. No seat gets
    // 0, which therefore serves as "nobody" in `m_selfID`.
    return isPassToPlayer || seat == 0 ? PLAYER_ID + seat : -seat;
}

SinglePlayerServer::SinglePlayerServer(const GameOptions& options, CommandReceiver& receiver)
    : GameHost(options, createPlayers(options))
    , m_sendManager(receiver)
    , m_selfID(options.isPassToPlayer ? 0 : PLAYER_ID)
{
}

void SinglePlayerServer::sendPlayersInfo()
{
    QJsonArray entries;
    for (const ServerPlayer& player : m_game.players)
        entries.append(player.toJson());
    m_sendManager.handleCommand(TavlenCommands::INCOMING_PLAYERS_INFO, {{"playersInfo", entries}});
}

void SinglePlayerServer::sendTo(const ServerPlayer& client, const QString& name,
                                const QJsonObject& data)
{
    // A receiver may leave in the middle of a broadcast; the rest of it is then dropped.
    if (m_turns.isStopped())
        return;
    if (client.isRobot())
        handleCommandToRobot(client.id, name);
    else
        m_sendManager.handleCommand(name, data);
}

void SinglePlayerServer::sendToParticipants(const QString& name, const QJsonObject& data)
{
    if (m_game.options.isPassToPlayer) {
        sendTo(m_game.players.front(), name, data);
        return;
    }
    for (const ServerPlayer& player : m_game.players)
        sendTo(player, name, data);
}

void SinglePlayerServer::sendToOtherParticipants(const QString& name, int clientID,
                                                 const QJsonObject& data)
{
    if (m_game.options.isPassToPlayer)
        return; // They have all seen it on the one screen.
    for (const ServerPlayer& player : m_game.players) {
        if (player.id != clientID)
            sendTo(player, name, data);
    }
}

void SinglePlayerServer::passToPlayer(int playerID)
{
    if (!m_game.options.isPassToPlayer)
        return;
    // Set before the handler runs, so that `self()` already gives the new holder there.
    m_selfID = playerID;
    if (passClientHandler)
        passClientHandler(playerID);
}
