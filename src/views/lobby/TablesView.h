#pragma once

#include "views/lobby/ErrorLineScreen.h"
#include "views/lobby/OpenTables.h"

/// The list of tables, from which the player joins one or returns to a running game.
class TablesView : public ErrorLineScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(OpenTables* tablesCollection READ tablesCollection CONSTANT)
    /// No list has come yet.
    OBSERVABLE(bool, isLoading, setIsLoading, true)
    OBSERVABLE(bool, hasNoRooms, setHasNoRooms, false)

public:
    OpenTables* tablesCollection() { return &m_tables; }

    Q_INVOKABLE void onJoin(const TableRow& table);
    Q_INVOKABLE void onReJoin(const TableRow& table);
    Q_INVOKABLE void onNewTable() { model().changeView(Screen::NewTableView); }

private:
    void onShow(const QJsonObject& data) override;
    void onRefreshTables(const QJsonObject& message);
    void onJoinResponse(const QJsonObject& response);

    OpenTables m_tables;
};
