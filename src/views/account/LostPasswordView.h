/*
 * Holds the typed address, the flag that permits sending and the flags for the message lines;
 * onSend sets them and onBack returns to the sign-in screen.
 */
#pragma once

#include "views/MobileView.h"

/// Has a new password mailed to an account's address.
class LostPasswordView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    EDITABLE(QString, email, setEmail, {})
    OBSERVABLE(bool, canSend, setCanSend, true)

    // Which lines show.
    OBSERVABLE(bool, invalidEmail, setInvalidEmail, false)
    OBSERVABLE(bool, nonexistingEmail, setNonexistingEmail, false)
    OBSERVABLE(bool, sendingFailed, setSendingFailed, false)
    OBSERVABLE(bool, sent, setSent, false)

public:
    // Does nothing while canSend is false, and sends nothing for a malformed address.
    Q_INVOKABLE void onSend();
    Q_INVOKABLE void onBack() { model().changeView(Screen::LoginLobbyView); }

    bool onBackPressed() override;

private:
    void onShow(const QJsonObject&) override {}
};
