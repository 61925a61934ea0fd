/*
 * Runs a game on the device itself: it turns down options or snapshots it cannot use, asks for the
 * word list, and leaves the play to the turn cycle and the robots. The words may arrive after the
 * game has started, since the first deal or turn waits until `m_words` is filled. Whatever makes
 * the game impossible ends in `fail`, which leaves the game before it emits the signal.
 */
#include "controller/server/SinglePlayerController.h"

#include "Config.h"
#include "client/core/utils/Json.h"
#include "commands/TavlenCommands.h"
#include "controller/server/Messages.h"
#include "controller/server/SavedGame.h"
#include "platform/Web.h"

using namespace TavlenCommands;

SinglePlayerController::SinglePlayerController(const GameOptions& options,
                                               CommandReceiver& receiver)
    : SinglePlayerServer(options, receiver)
{
    if (options.isValid())
        WordList::load(options.lang, this, [this](const auto& words) { onWordsLoaded(words); });
}

void SinglePlayerController::startGame()
{
    if (!m_game.options.isValid())
        return fail(Failure::InvalidOptions);
    sendPlayersInfo();
    m_turns.start();
}

void SinglePlayerController::restoreGame(const QJsonObject& game)
{
    std::optional<GameState> saved = SavedGame::read(game);
    if (!saved || !m_game.options.isValid() || saved->options.lang != m_game.options.lang
        || saved->options.isPassToPlayer != m_game.options.isPassToPlayer)
        return fail(Failure::DamagedSnapshot);

    // Assigned in place, because the robots hold a reference to `m_game`. The checks come first,
    // so that a refused snapshot does not overwrite it.
    m_game = std::move(*saved);
    sendPlayersInfo();
    // In pass-to-play `self()` is null until somebody is handed the device, so this must come
    // before `resume`, which needs a player.
    passToPlayer(m_game.currentPlayerID());
    m_turns.resume(*self());
}

void SinglePlayerController::handleCommand(const ServerPlayer* client, const QString& name,
                                           const QJsonObject& data)
{
    if (name != OUTGOING_WORD_DESCRIPTION_REQUEST)
        GameHost::handleCommand(client, name, data);
    else if (client && !m_turns.isStopped())
        describeWord(client->id, Json::toText(data["word"]));
}

void SinglePlayerController::leave()
{
    GameHost::leave();
    m_robots.stop();
}

std::optional<QJsonObject> SinglePlayerController::save() const
{
    if (m_game.phase == GameState::Phase::BeforeDeal || gameEnded() || m_game.isEnding())
        return std::nullopt;
    // A copy is rolled forward, while the running game still waits for its own next step.
    GameState game = m_game;
    if (game.phase == GameState::Phase::BetweenTurns) {
        game.moveToNextPlayer();
        game.openTurn();
    }
    return SavedGame::write(game);
}

void SinglePlayerController::handleCommandToRobot(int id, const QString& name)
{
    // Robots react to the call to play alone; other messages to them are dropped here.
    if (name == INCOMING_PLAY && !gameEnded())
        m_robots.play(id);
}

void SinglePlayerController::gameFinished(int /*winnerID*/, bool /*isSurrender*/)
{
    m_robots.stop();
}

void SinglePlayerController::onWordsLoaded(const WordList::Shared& words)
{
    // Once the game has been left, neither a late list nor a failed load matters.
    if (m_turns.isStopped())
        return;
    if (!words)
        return fail(Failure::UnreadableWordList);
    m_words = words;
    sendTo(m_game.players.front(), INCOMING_LETTERS_LIST_RESPONSE, Messages::lettersList(m_game));
}

void SinglePlayerController::describeWord(int playerID, const QString& word)
{
    const QString url = Config::WORD_DESCRIPTION_REQUEST.url() + "/lang/" + m_game.options.lang
                        + "/word/" + Web::encode(word);
    // The reply comes later, so it carries the id and looks the player up again instead of keeping
    // a reference.
    Web::current().send({WebRequest::Method::Get, url}, this, [=, this](const WebReply& reply) {
        if (const ServerPlayer* player = getPlayerByID(playerID)) {
            sendTo(*player, INCOMING_WORD_DESCRIPTION_RESPONSE,
                   {{"errorCode", 0}, {"word", word}, {"description", reply.text()}});
        }
    });
}

void SinglePlayerController::fail(Failure failure)
{
    leave();
    Q_EMIT failed(failure);
}
