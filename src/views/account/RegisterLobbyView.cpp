/*
 * Checks the registration form, sends it and turns the reply code into error lines or a finished
 * registration. Nothing is sent until checkForm passes. On success the new account goes into the
 * model and RememberedSignIn, and the return to the sign-in screen lets that screen sign in with
 * it.
 */
#include "views/account/RegisterLobbyView.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/AccountRules.h"
#include "client/core/utils/Json.h"
#include "platform/Device.h"
#include "platform/MessageBoxes.h"
#include "platform/Web.h"
#include "views/account/RememberedSignIn.h"

namespace {

enum ReplyCode {
    BadPassword = 1,
    BadUsername = 2,
    EmailTaken = 3,
    UsernameTaken = 4,
    Banned = 6,
    Registered = 9,
};

} // namespace

void RegisterLobbyView::onRegister()
{
    if (!checkForm())
        return;
    const FormFields form{
        {"username", username()},
        {"password", password()},
        {"password2", password2()},
        {"email", email()},
    };
    // The handler carries the name and password as sent, so edits made while waiting do not end up
    // in the remembered account.
    Web::current().send(
        {.url = Config::REGISTER_URL, .fields = form, .showsBusy = true}, visit(),
        [this, name = username(), secret = password()](const WebReply& reply) {
            onRegisterResult(Json::toInt(reply.text()), name, secret);
        },
        [this](const WebFailure&) { setRegisterFailed(true); });
}

void RegisterLobbyView::onTerms()
{
    Device::current().openPage(Config::TERMS_URL);
}

void RegisterLobbyView::onPrivacyPolicy()
{
    Device::current().openPage(Config::PRIVACYPOLICY_URL);
}

bool RegisterLobbyView::onBackPressed()
{
    onBack();
    return true;
}

bool RegisterLobbyView::checkForm()
{
    // Each flag is set before the verdict, so one attempt shows its errors together and clears
    // those that no longer hold.
    setInvalidEmail(!AccountRules::isEmailAddress(email()));
    setInvalidPassword(password() != password2());
    setShortLongPassword(password().size() < AccountRules::MIN_PASSWORD
                         || password().size() > AccountRules::MAX_FIRST_PASSWORD);
    setInvalidUsername(username().size() < AccountRules::MIN_USERNAME);
    // onRegisterResult uses the same flag with another message, so the text is set along with it.
    if (invalidUsername())
        setInvalidUsernameMessage(Texts::Get("Enter at least 4 symbols"));
    setInvalidUsernameText(!AccountRules::isUsername(username()));
    setInvalidTerms(!terms());
    setInvalidConsent(!consent());
    return !(invalidEmail() || invalidPassword() || shortLongPassword() || invalidUsername()
             || invalidUsernameText() || invalidTerms() || invalidConsent());
}

void RegisterLobbyView::onRegisterResult(int code, const QString& sentUsername,
                                         const QString& sentPassword)
{
    setRegisterFailed(false);
    // One code matches at most one of these flags: code 4 sets takenUsername and clears the
    // others.
    setInvalidPassword(code == BadPassword);
    setInvalidUsername(code == BadUsername);
    if (invalidUsername())
        setInvalidUsernameMessage(Texts::Get("Invalid username"));
    setTakenEmail(code == EmailTaken);
    setTakenUsername(code == UsernameTaken);

    if (code == Banned) {
        MessageBoxes::current().show("You are banned");
    } else if (code == Registered) {
        model().selfPlayerInfo.nickname = sentUsername;
        model().selfPlayerInfo.password = sentPassword;
        // No ID is known yet, hence 0; replacePassword can still match this account by its name.
        RememberedSignIn::instance().remember(sentUsername, sentPassword, 0);
        onBack();
    }
}
