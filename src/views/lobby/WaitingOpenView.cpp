/*
 * Follows one table by its id through the server's lists and rewrites the name and explanation
 * whenever its row appears. The list is requested once on show; a list without the table leaves
 * the texts as they are.
 */
#include "views/lobby/WaitingOpenView.h"

#include "client/core/commands/BaseErrorCodes.h"
#include "client/core/model/Texts.h"

void WaitingOpenView::onUnjoin()
{
    sendJoin(m_roomID, "unjoin");
    model().changeView(Screen::LoggedLobbyView);
}

void WaitingOpenView::onShow(const QJsonObject& data)
{
    m_roomID = data["roomID"];
    // Without an id no row could ever match, so a wrong call fails here at once.
    if (m_roomID.isUndefined() || m_roomID.isNull())
        throw std::invalid_argument("roomID not passed to WaitinOpenView");
    m_justCreated = data["justCreated"].toBool();
    listen("tables", std::bind_front(&WaitingOpenView::onRefreshTables, this));
    listen("join table response", std::bind_front(&WaitingOpenView::onJoinResponse, this));
    send("get tables");
}

void WaitingOpenView::onJoinResponse(const QJsonObject& response)
{
    // On a slow line the player may have tapped two tables, and then sits at the second.
    if (Json::toInt(response["errorCode"]) == BaseErrorCodes::ERRCODE_NO_ERROR
        && response["joined"] != ModelLocator::JOIN_NONE)
        openWaitingRoom({{"roomID", response["roomID"]}});
}

void WaitingOpenView::onRefreshTables(const QJsonObject& message)
{
    for (const auto& each : message["tables"].toArray()) {
        const QJsonObject row = each.toObject();
        // The id was kept as the JSON value it came in, so both sides are turned into text before
        // comparing.
        if (Json::toText(row["id"]) != Json::toText(m_roomID))
            continue;
        // Must come first, since the name and the number of free seats are read back from table().
        setTable({row});
        setTableName(table().creator() + " - " + Texts::Get("game"));

        const QString opening = Texts::Get(m_justCreated ? "The room is created and will start when"
                                                         : "The room will start when");
        const int needed = table().needed();
        // With 2 free seats the text ends in "2 players join"; at 0 or below it says that the game
        // is starting.
        setExplanation(needed > 0 ? opening + ' ' + QString::number(needed) + ' '
                                        + Texts::Get("players join")
                                  : Texts::Get("The game is starting"));
    }
}
