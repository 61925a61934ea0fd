#pragma once

#include "platform/UncaughtErrors.h"
#include "views/MobileView.h"
#include "views/account/SocialLogin.h"

/// Signs the player in: by a typed or the remembered account, as a guest, or by Google or Apple.
class LoginLobbyView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(SocialLogin* social READ social CONSTANT)
    EDITABLE(QString, username, setUsername, {})
    EDITABLE(QString, password, setPassword, {})
    OBSERVABLE(bool, invalidUsername, setInvalidUsername, false)
    OBSERVABLE(bool, invalidPassword, setInvalidPassword, false)
    OBSERVABLE(bool, formRevealed, setFormRevealed, false)
    OBSERVABLE(bool, guestEnabled, setGuestEnabled, true)

public:
    SocialLogin* social() { return &m_social; }

    Q_INVOKABLE void onLoginRegister() { setFormRevealed(true); }
    Q_INVOKABLE void onLogin();
    Q_INVOKABLE void onGuestLogin();
    Q_INVOKABLE void onRegister() { model().changeView(Screen::RegisterLobbyView); }
    Q_INVOKABLE void onForgotPassword() { model().changeView(Screen::LostPasswordView); }
    Q_INVOKABLE void onBack() { model().changeView(Screen::InitView, {}, true); }

    bool onBackPressed() override;

private:
    struct Attempt {
        QString username;
        QString password;
        /// Only a typed attempt is remembered, and only by the reply to itself.
        bool isTyped = false;
    };

    void onShow(const QJsonObject& data) override;
    void onRemove() override;

    void loginRemembered();
    void onGuestResult(const WebReply& reply);
    void loginRequest(const Attempt& attempt);
    void onLoginResult(const Attempt& attempt, const WebReply& reply);
    void onLoginFailed(const WebFailure& failure);

    Guarded<SocialLogin> m_social{*this, visit()};
    /// The player has chosen a way in, which the keychain's late answer must not overrule.
    bool m_hasChosen = false;
};
