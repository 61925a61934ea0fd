/*
 * Declares the form for an online table: the shared game options plus an optional password, with a
 * flag that keeps the create button from being used twice.
 */
#pragma once

#include "views/lobby/ErrorLineScreen.h"
#include "views/menu/GameOptionsForm.h"

/// Opens a new table on the game server.
class NewTableView : public ErrorLineScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(GameOptionsForm* options READ options CONSTANT)
    OBSERVABLE(bool, usesPassword, setUsesPassword, false)
    EDITABLE(QString, password, setPassword, {})
    OBSERVABLE(bool, canCreate, setCanCreate, true)

public:
    // The form is a member of the screen, so the pointer is valid only while the screen lives.
    GameOptionsForm* options() { return &m_options; }

    Q_INVOKABLE void onPasswordToggled(bool isOn);
    Q_INVOKABLE void onCreate();

private:
    void onShow(const QJsonObject& data) override;
    void onNewTable(const QJsonObject& response);

    GameOptionsForm m_options;
};
