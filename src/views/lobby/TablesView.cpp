/*
 * Asks for the tables on show and feeds each list that comes into the model; joining goes to the
 * waiting room, rejoining straight into the game.
 */
#include "views/lobby/TablesView.h"

void TablesView::onJoin(const TableRow& table)
{
    // The whole row goes along as the data of the password screen.
    if (table.hasPassword())
        model().changeView(Screen::EnterPasswordView, table.row);
    else
        sendJoin(table.id(), "join");
}

void TablesView::onReJoin(const TableRow& table)
{
    model().changeView(Screen::TavlenGameView, {{"roomID", table.id()}, {"isRestore", true}});
}

void TablesView::onShow(const QJsonObject&)
{
    // Listening starts before the request, so that the answer finds its listener.
    listen("tables", std::bind_front(&TablesView::onRefreshTables, this));
    listen("join table response", std::bind_front(&TablesView::onJoinResponse, this));
    send("get tables");
}

void TablesView::onRefreshTables(const QJsonObject& message)
{
    m_tables.refresh(message["tables"].toArray());
    setIsLoading(false);
    setHasNoRooms(m_tables.tables().isEmpty());
}

void TablesView::onJoinResponse(const QJsonObject& response)
{
    if (!showJoinError(response) && response["joined"] != ModelLocator::JOIN_NONE)
        openWaitingRoom({{"roomID", response["roomID"]}});
}
