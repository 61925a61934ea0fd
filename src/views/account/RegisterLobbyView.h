/*
 * Holds the registration form, the flags for its error lines and the message for a bad username.
 * onRegister runs checkForm, sends the form and hands the reply to onRegisterResult. Both set
 * flags, so an error line may come from the local check or from the web API.
 */
#pragma once

#include "views/MobileView.h"

/// Creates an account, with which the sign-in screen then signs in.
class RegisterLobbyView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    EDITABLE(QString, username, setUsername, {})
    EDITABLE(QString, password, setPassword, {})
    EDITABLE(QString, password2, setPassword2, {})
    EDITABLE(QString, email, setEmail, {})
    EDITABLE(bool, terms, setTerms, false)
    EDITABLE(bool, consent, setConsent, false)

    // Which error lines show.
    OBSERVABLE(bool, invalidEmail, setInvalidEmail, false)
    OBSERVABLE(bool, invalidPassword, setInvalidPassword, false)
    OBSERVABLE(bool, shortLongPassword, setShortLongPassword, false)
    OBSERVABLE(bool, invalidUsername, setInvalidUsername, false)
    OBSERVABLE(bool, invalidUsernameText, setInvalidUsernameText, false)
    OBSERVABLE(bool, invalidTerms, setInvalidTerms, false)
    OBSERVABLE(bool, invalidConsent, setInvalidConsent, false)
    OBSERVABLE(bool, takenEmail, setTakenEmail, false)
    OBSERVABLE(bool, takenUsername, setTakenUsername, false)
    OBSERVABLE(bool, registerFailed, setRegisterFailed, false)
    /// What `invalidUsername` says: a name too short here, or one that the web API refused.
    OBSERVABLE(QString, invalidUsernameMessage, setInvalidUsernameMessage, {})

public:
    Q_INVOKABLE void onRegister();
    Q_INVOKABLE void onTerms();
    Q_INVOKABLE void onPrivacyPolicy();
    // Passes no noautologin, so the sign-in screen may try the remembered account on arrival.
    Q_INVOKABLE void onBack() { model().changeView(Screen::LoginLobbyView, {}, true); }

    bool onBackPressed() override;

private:
    void onShow(const QJsonObject&) override {}

    // Refreshes the flags that the form itself can decide and returns true only if none is set;
    // takenEmail, takenUsername and registerFailed keep their values.
    bool checkForm();
    void onRegisterResult(int code, const QString& sentUsername, const QString& sentPassword);
};
