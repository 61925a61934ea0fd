/*
 * Runs one visit to a game, from choosing the mode to saving or leaving. onShow sets the mode and
 * then either creates a local host or listens to the game server. The table's commands go out
 * through sendGame, and the server's come back through CommandHandler, whose view is this table
 * from onShow until onRemove. Leaving goes through quit, onLobbyClick or onCloseRequested, and a
 * local game is stored on the way out by the first and the last of them.
 */
#include "views/game/TavlenGameView.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "controller/CommandHandler.h"
#include "controller/server/SinglePlayerController.h"
#include "utils/AdUtils.h"
#include "views/SavedGames.h"

namespace {

/// By then the screen has slid in, and the server may deal.
constexpr Milliseconds READY_DELAY = 1s;
// Leaves the status text readable for a while before the lobby replaces it.
constexpr Milliseconds FAILED_RESTORE_DELAY = 3s;

// Without a connection the message is dropped.
void emitToServer(const QString& name, const QJsonObject& message)
{
    if (IConnection* connection = ModelLocator::getInstance().connection())
        connection->emit(name, message);
}

} // namespace

TavlenGameView::TavlenGameView()
{
    connect(&m_bugReport, &ReportBugView::failed, this, [this] {
        // A report can fail after the player has left this screen, and then there is no visit to
        // show the alert in.
        if (visit())
            alert(Texts::Get("The operation failed. Please try again"));
    });
}

// Defined here because the header only declares SinglePlayerController, and unique_ptr needs the
// complete type to delete it.
TavlenGameView::~TavlenGameView() = default;

void TavlenGameView::quit()
{
    // The player leaves in any case: a failed save brings an alert but does not hold the game
    // open. onCloseRequested, in contrast, refuses to close then.
    if (Match::isOnline())
        emitToServer("leave", {{"to_room_id", m_roomID}});
    else if (!leaveLocalGame())
        alertFailure();
    onLobbyClick();
}

void TavlenGameView::onLobbyClick()
{
    model().changeView(Match::isOnline() ? Screen::LoggedLobbyView : Screen::InitView,
                       {{"showAds", true}});
}

void TavlenGameView::onViewActivate()
{
    AdUtils::prepareInterstitial();
}

bool TavlenGameView::onBackPressed()
{
    quit();
    return true;
}

bool TavlenGameView::onCloseRequested()
{
    // The order matters: leaveLocalGame uses the local host, which an online game does not have.
    if (Match::isOnline() || leaveLocalGame())
        return true;
    // The game is still in memory, so the player gets the chance to make room for it.
    alertFailure();
    model().changeView(Screen::InitView);
    return false;
}

void TavlenGameView::onShow(const QJsonObject& params)
{
    CommandHandler::getInstance().view = &m_table;
    // Pass-to-player wins if both flags are set, and multiplayer is what remains without either.
    // The mode must be set before robotGameReady, which reads it for the host's options.
    if (params["isPassToPlayer"].toBool())
        model().setMode(ModelLocator::PASS_TO_PLAYER);
    else if (params["isSinglePlayer"].toBool())
        model().setMode(ModelLocator::SINGLEPLAYER);
    else
        model().setMode(ModelLocator::MULTIPLAYER);

    if (Match::isOnline())
        onlineGameReady(params);
    else
        robotGameReady(params);
}

void TavlenGameView::onRemove()
{
    CommandHandler::getInstance().view.clear();
    // The table stops before the host is destroyed, because without a host sendGame would turn to
    // the server.
    m_table.stop();
    m_singlePlayerController.reset();
}

void TavlenGameView::sendGame(const QString& cmdName, const QJsonObject& data)
{
    // The existence of a local host, not the mode, decides where a command goes.
    if (m_singlePlayerController)
        m_singlePlayerController->handleCommand(m_singlePlayerController->self(), cmdName, data);
    else
        emitToServer("game", {{"name", cmdName}, {"message", data}, {"to_room_id", m_roomID}});
}

void TavlenGameView::showAlert(const QString& content, const QString& title)
{
    alert(content, title);
}

void TavlenGameView::restoreFailed()
{
    m_table.setStatus("Restoring game has failed");
    timers().after(FAILED_RESTORE_DELAY, [] { model().changeView(Screen::LoggedLobbyView); });
}

void TavlenGameView::robotGameReady(const QJsonObject& params)
{
    const bool resumes = params.contains("restoreGame");
    const QJsonObject saved = params["restoreGame"].toObject();
    GameOptions options =
        resumes ? GameOptions::fromSavedGame(saved) : GameOptions::fromParams(params);
    // The host refuses a snapshot of the other mode.
    options.isPassToPlayer = model().mode() == ModelLocator::PASS_TO_PLAYER;

    m_singlePlayerController =
        std::make_unique<SinglePlayerController>(options, CommandHandler::getInstance());
    SinglePlayerController& host = *m_singlePlayerController;
    if (options.isPassToPlayer)
        host.passClientHandler = [this](int playerID) { passTo(playerID); };
    // Connected before the game is started or restored, so that a failure during that step is
    // heard. The flag is set first, since leaveLocalGame must not store such a game.
    connect(&host, &SinglePlayerController::failed, this, [this] {
        m_hostHasFailed = true;
        alertFailure();
        model().changeView(Screen::InitView);
    });

    // The local player starts with this id; in a pass-to-player game passTo changes it at each
    // handover.
    model().selfPlayerInfo.id = SinglePlayerServer::PLAYER_ID;
    if (resumes)
        host.restoreGame(saved);
    else
        host.startGame();
}

void TavlenGameView::onlineGameReady(const QJsonObject& params)
{
    m_roomID = Json::toInt(params["roomID"]);
    QJsonObject ready{{"to_room_id", m_roomID}};
    // Only a restored game names its room twice: for room 7 the message holds to_room_id 7 and
    // roomID 7, for a new game just to_room_id 7.
    if (params["isRestore"].toBool())
        ready.insert("roomID", m_roomID);
    // Only the "ready" message waits. The listener below is attached at once, so it is in place
    // before the server is told to go on.
    timers().after(READY_DELAY, [ready] { emitToServer("ready", ready); });

    if (IConnection* connection = model().connection()) {
        connection->addEventListener("game", visit(), [](const ConnectionEvent& event) {
            CommandHandler::getInstance().handleCommand(event.data["name"].toString(),
                                                        event.data["message"].toObject());
        });
    }
}

void TavlenGameView::passTo(int playerID)
{
    // The id and the player object must change together, or the model would describe two different
    // players.
    model().selfPlayerInfo.id = playerID;
    model().player = m_table.seats.getPlayerByID(playerID);
}

// Needs a local host. It counts as success when there is nothing to save or when the host has
// failed, in which case the store is not touched; otherwise the result of storing decides.
bool TavlenGameView::leaveLocalGame()
{
    m_singlePlayerController->leave();
    const auto game = m_singlePlayerController->save();
    return !game || m_hostHasFailed
           || SavedGames::store(model().mode() == ModelLocator::PASS_TO_PLAYER, *game);
}

void TavlenGameView::alertFailure()
{
    alert(Texts::Get("The operation failed. Please try again"), {}, true, false);
}
