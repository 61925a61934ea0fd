/*
 * Ties a game-server connection to the player's session and turns its events into model states,
 * screen changes and pop-ups. open() puts a new socket into the model and hangs a session on it as
 * a child object; the session then listens under the event names in handlers(). Each connect or
 * reconnect sends the player's details to the server. logout() runs the other way: it says
 * goodbye, closes, silences the session and clears the model's connection before the sign-in
 * screen is shown.
 */
#include "views/lobby/LobbySession.h"

#include "Config.h"
#include "client/core/KorvelSocket.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "platform/UncaughtErrors.h"
#include "utils/SoundUtils.h"
#include "views/ScreenNavigator.h"

namespace {

using State = ModelLocator::ConnectionState;

ModelLocator& model()
{
    return ModelLocator::getInstance();
}

/// No screen owns this pop-up, so it stays until the player has read it.
void notify(const QString& text)
{
    // The cast yields null when there is no navigator or it is of another kind, and the text is
    // then dropped without a pop-up.
    if (auto* navigator = qobject_cast<ScreenNavigator*>(model().currentNavigator))
        navigator->openAlert(std::make_unique<Guarded<AlertMsg>>(text, QString(), true, false));
}

} // namespace

const QList<std::pair<QString, LobbySession::Handler>>& LobbySession::handlers()
{
    // The constructor and detach() both walk this list, so a handler added here is attached and
    // removed without further changes.
    static const QList<std::pair<QString, Handler>> handlers{
        {ConnectionEvent::CONNECT, &LobbySession::onConnect},
        {ConnectionEvent::RECONNECT, &LobbySession::onReConnect},
        {ConnectionEvent::MESSAGE, &LobbySession::onMessage},
        {ConnectionEvent::CLOSE, &LobbySession::onClose},
        {ConnectionEvent::IO_ERROR, &LobbySession::onError},
        {ConnectionEvent::SECURITY_ERROR, &LobbySession::onError},
        {"game starting", &LobbySession::onGameStarting},
        {"overriden", &LobbySession::onGameOverriden},
        {ConnectionEvent::MESSAGE, &LobbySession::onAdminMessage},
    };
    return handlers;
}

LobbySession::LobbySession(IConnection& connection)
    : QObject(&connection)
    , m_connection(connection)
{
    // The session passes itself as the listener's owner, which is the key that detach() later
    // removes by.
    for (const auto& [type, handler] : handlers())
        connection.addEventListener(type, this, std::bind_front(handler, this));
}

void LobbySession::detach()
{
    for (const auto& [type, handler] : handlers())
        m_connection.removeEventListener(type, this);
}

void LobbySession::open()
{
    model().setConnectionState(State::Connecting);
    model().setConnection(std::make_unique<KorvelSocket>(
        Config::VELKOR_HOST + ':' + QString::number(Config::TAVLEN_DESKTOP_PORT)));
    // The connection is the parent of this object and deletes it, so no pointer is kept; logout()
    // finds it again with findChild().
    new LobbySession(*model().connection());
}

void LobbySession::logout()
{
    IConnection* connection = model().connection();
    if (!connection)
        return;
    // This has to go out before close(), while the connection can still carry it.
    connection->emit("dont find room");
    connection->close();
    model().setClientDropped(false);
    // Once detached, a late close event can no longer reach onClose(), which would bring the lobby
    // up over the sign-in screen.
    if (auto* session = connection->findChild<LobbySession*>())
        session->detach();
    model().setConnection(nullptr);
    model().changeView(Screen::LoginLobbyView, {{"noautologin", true}});
}

void LobbySession::onConnect(const ConnectionEvent&)
{
    UtilsAPI::traceText("connected");
    model().setConnectionState(State::Connected);
    announce("new player");
}

void LobbySession::onReConnect(const ConnectionEvent&)
{
    UtilsAPI::traceText("REconnected");
    // A reconnect can be reported after the model has let go of its connection; there is then
    // nobody to announce.
    if (!model().connection())
        return;
    model().setConnectionState(State::Reconnected);
    announce("reconnect player");
}

void LobbySession::onMessage(const ConnectionEvent& event)
{
    UtilsAPI::traceText("we got message: " + Json::toText(event.data));
}

void LobbySession::onClose(const ConnectionEvent&)
{
    UtilsAPI::traceText("connection closed");
    // The lobby is where a lost connection is shown, so other screens give way to it. If it is
    // already showing, it is not opened a second time.
    if (model().currentViewClassName() != "LoggedLobbyView")
        model().changeView(Screen::LoggedLobbyView);
    model().setConnectionState(State::Closed);
}

void LobbySession::onError(const ConnectionEvent&)
{
    UtilsAPI::traceText("something went wrong");
    // Unlike onClose(), an error leaves the current screen in place and changes only the state.
    model().setConnectionState(State::Closed);
}

void LobbySession::onGameStarting(const ConnectionEvent& event)
{
    UtilsAPI::traceText("game starting");
    // This works from whichever screen is showing, so the waiting room needs no listener of its
    // own for the start.
    model().changeView(Screen::TavlenGameView, {{"roomID", event.data["roomID"]}});
    SoundUtils::instance().playSound(SoundUtils::OPEN_GAME);
}

void LobbySession::onGameOverriden(const ConnectionEvent&)
{
    notify(Texts::Get("Connection was overriden in another device"));
    // The sign-out also detaches this session, so it does not go on answering events for a
    // connection that another device has taken over.
    logout();
}

void LobbySession::onAdminMessage(const ConnectionEvent& event)
{
    notify(Json::toText(event.data["message"]));
}

// Sends the same player details under either name, "new player" or "reconnect player". They are
// read from the model at the time of sending, so a changed nickname or avatar goes out with the
// next announcement.
void LobbySession::announce(const QString& name)
{
    model().setClientDropped(false);
    const SelfPlayerInfo& self = model().selfPlayerInfo;
    const QJsonObject announcement{
        {"nickname", self.nickname},
        {"id", self.id},
        {"avatar", self.avatar},
        {"elo", self.elo_points},
        {"externalID", self.external_id},
        {"version", ModelLocator::getClientVersion()},
        {"credits", 0},
        {"client", Config::OS},
    };
    m_connection.emit(name, announcement);
}
