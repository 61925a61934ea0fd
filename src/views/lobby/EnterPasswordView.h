#pragma once

#include "views/lobby/ErrorLineScreen.h"
#include "views/lobby/TableRow.h"

/// Joins a table that has a password. It is opened with the table's row.
class EnterPasswordView : public ErrorLineScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    OBSERVABLE(TableRow, table, setTable, {})
    EDITABLE(QString, password, setPassword, {})
    OBSERVABLE(bool, canJoin, setCanJoin, false)

public:
    Q_INVOKABLE void onJoin();
    void onBack() override { model().changeView(Screen::TablesView); }

private:
    void onShow(const QJsonObject& data) override;
};
