#pragma once

#include "Config.h"
#include "platform/SocialSignIn.h"
#include "platform/Web.h"
#include "views/MobileView.h"

/// The sign-in screen's Google and Apple half: from the button, through the device's service and
/// the web API, to the lobby. Such a sign-in is never remembered.
class SocialLogin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sign-in screen owns it")
    Q_PROPERTY(bool offersGoogle READ offersGoogle CONSTANT)
    Q_PROPERTY(bool offersApple READ offersApple CONSTANT)
    OBSERVABLE(bool, googleEnabled, setGoogleEnabled, true)
    OBSERVABLE(bool, appleEnabled, setAppleEnabled, true)

public:
    /// Results and replies are heard for as long as `visit` lives.
    SocialLogin(MobileView& screen, QObject* visit);

    static bool offersGoogle() { return GoogleSignIn::current().isSupported(); }
    static bool offersApple() { return AppleSignIn::current().isSupported(); }
    bool hasStarted() const { return !googleEnabled() || !appleEnabled(); }

    void setUp();

    Q_INVOKABLE void onGoogle();
    Q_INVOKABLE void onApple();

private:
    struct Registration {
        Config::WebAddress address;
        SocialAccount account;
    };

    void onAppleSuccess(SocialAccount account);
    void send(const Registration& registration, const QString& username);
    void onRegisterResult(const Registration& registration, const QString& reply);
    void showProblematicNickname(const Registration& registration, const QString& errorLine);

    MobileView& m_screen;
    QPointer<QObject> m_visit;
};
