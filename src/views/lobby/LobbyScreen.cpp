/*
 * Gives lobby screens their shared way to send messages to the game server and to hear its
 * answers.
 */
#include "views/lobby/LobbyScreen.h"

bool LobbyScreen::onBackPressed()
{
    onBack();
    return true;
}

void LobbyScreen::listen(const QString& name, std::function<void(const QJsonObject&)> handler)
{
    if (IConnection* connection = model().connection()) {
        // Registered with the visit, like the other listeners of a screen, so each new visit has
        // to listen again.
        connection->addEventListener(
            name, visit(),
            [handler = std::move(handler)](const ConnectionEvent& event) { handler(event.data); });
    }
}

void LobbyScreen::send(const QString& name, const QJsonObject& message)
{
    if (IConnection* connection = model().connection())
        connection->emit(name, message);
}

void LobbyScreen::sendJoin(const QJsonValue& roomID, const QString& action, const QString& password)
{
    send("join table", {{"roomID", roomID}, {"action", action}, {"password", password}});
}

// Called on a successful join. A game that is already on screen stays there, since the waiting
// room would replace it.
void LobbyScreen::openWaitingRoom(const QJsonObject& data)
{
    // "game starting" may have come just ahead of the answer, in the same packet.
    if (model().currentViewClassName() != "TavlenGameView")
        model().changeView(Screen::WaitingOpenView, data);
}
