#pragma once

#include "views/lobby/LobbyScreen.h"
#include "views/lobby/TableRow.h"

/// Shows the player's table until its game starts. It is opened with {roomID, justCreated}.
class WaitingOpenView : public LobbyScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    OBSERVABLE(TableRow, table, setTable, {})
    /// Empty until the table's row has come.
    OBSERVABLE(QString, tableName, setTableName, {})
    /// How many more players it takes.
    OBSERVABLE(QString, explanation, setExplanation, {})

public:
    Q_INVOKABLE void onUnjoin();
    /// The seat is given up only by the button that says so.
    void onBack() override {}

private:
    void onShow(const QJsonObject& data) override;
    void onJoinResponse(const QJsonObject& response);
    void onRefreshTables(const QJsonObject& message);

    QJsonValue m_roomID;
    bool m_justCreated = false;
};
