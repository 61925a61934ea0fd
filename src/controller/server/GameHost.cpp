/*
 * Routes a player's command: a word or a surrender goes to the turn cycle, anything else to the
 * side requests.
 */
#include "controller/server/GameHost.h"

#include "commands/TavlenCommands.h"

GameHost::GameHost(const GameOptions& options, std::vector<ServerPlayer> players)
    : m_game{options, std::move(players)}
{
}

void GameHost::handleCommand(const ServerPlayer* client, const QString& name,
                             const QJsonObject& data)
{
    // Looked up again by ID to reach the game's own changeable record. An ID that is not in this
    // game yields null and drops the command.
    ServerPlayer* player = client ? m_game.getPlayerByID(client->id) : nullptr;
    if (!player || m_turns.isStopped())
        return;

    if (name == TavlenCommands::OUTGOING_SUBMIT_WORD_REQUEST)
        m_turns.submit(*player, data["word"]);
    else if (name == TavlenCommands::OUTGOING_FINISH_GAME_REQUEST)
        m_turns.surrenderTo(*player);
    else
        m_sideRequests.handle(*player, name, data);
}
