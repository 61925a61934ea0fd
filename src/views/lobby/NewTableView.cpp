/*
 * Sends the chosen options to the server as a new table and waits for the response, which either
 * shows an error or leads to the waiting room.
 */
#include "views/lobby/NewTableView.h"

#include "client/core/commands/BaseErrorCodes.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"

void NewTableView::onPasswordToggled(bool isOn)
{
    setUsesPassword(isOn);
    // Clearing the text keeps a password typed earlier from being sent with a table that should
    // have none.
    if (!isOn)
        setPassword({});
}

void NewTableView::onCreate()
{
    if (!model().connection())
        return;
    // Blocks a second press while the request is under way. onNewTable() allows it again only
    // after an error.
    setCanCreate(false);
    const QJsonObject table{
        {"numPlayers", m_options.numPlayers()}, {"numRobots", 0},
        {"gameType", "standardTavlen"},         {"password", password()},
        {"customData", m_options.toJson()},
    };
    send("new table", table);
}

void NewTableView::onShow(const QJsonObject&)
{
    if (!model().connection())
        return onBack();
    listen("new table response", std::bind_front(&NewTableView::onNewTable, this));
}

void NewTableView::onNewTable(const QJsonObject& response)
{
    using namespace BaseErrorCodes;

    const int code = Json::toInt(response["errorCode"]);
    setShowsError(code != ERRCODE_NO_ERROR);
    setCanCreate(showsError());
    if (code == ERRCODE_INVALID_COMMAND_PARAMETERS || code == ERRCODE_TABLE_CREATION_LOCKED)
        setErrorText(Texts::Get("Error creating room. Please try again"));
    // A table that starts at once skips the waiting room, because LobbySession opens the game on
    // "game starting".
    if (code == ERRCODE_NO_ERROR && !Json::toFlag(response["isStarting"]))
        openWaitingRoom({{"roomID", response["roomID"]}, {"justCreated", true}});
}
