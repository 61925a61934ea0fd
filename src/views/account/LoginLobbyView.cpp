/*
 * Turns each way of signing in with a name and password into one kind of request and result. A
 * typed, remembered or guest account goes through loginRequest to onLoginResult, which fills the
 * model and opens the lobby; a guest first fetches an account from the web API. Google and Apple
 * sign-ins run in m_social. The remembered password may arrive late, so m_hasChosen and m_social
 * decide whether it is still wanted.
 */
#include "views/account/LoginLobbyView.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/AccountRules.h"
#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "platform/Settings.h"
#include "views/account/AccountUtils.h"
#include "views/account/RememberedSignIn.h"

namespace {

bool holdsAccount(const QJsonObject& reply)
{
    // parseReply makes an empty object of a bare number, and this check is what turns such a reply
    // into an alert.
    return Json::toFlag(reply["nickname"]) && Json::toFlag(reply["password"]);
}

SelfPlayerInfo::Gender genderOf(const QJsonValue& value)
{
    using enum SelfPlayerInfo::Gender;
    // Whatever is neither word, a missing value included, means not chosen; ProfileView sends "0"
    // for that.
    return value == "male" ? Male : value == "female" ? Female : NotChosen;
}

void takeAccount(ModelLocator& model, const QJsonObject& account)
{
    SelfPlayerInfo& self = model.selfPlayerInfo;
    self.nickname = Json::toText(account["nickname"]);
    self.password = Json::toText(account["password"]);
    self.coins = Json::toInt(account["coins"]);
    model.setMyCoins(self.coins);
    self.id = Json::toInt(account["id"]);
    // Must come before avatarAddress below, which builds the address from this ID: with ID 42 and
    // no web address in the thumb, the avatar ends in user_42_thumb.jpg.
    model.setLoggedUserID(self.id);

    const QString thumb = Json::toText(account["avatar_thumb"]);
    self.avatar = thumb.contains("http") ? thumb : AccountUtils::avatarAddress();
    self.first_name = Json::toText(account["first_name"]);
    self.last_name = Json::toText(account["last_name"]);
    self.age = Json::toInt(account["age"]);
    self.gender = genderOf(account["gender"]);
    self.elo_points = Json::toInt(account["elo_points"]);

    const QString externalID = Json::toText(account["external_id"]);
    self.external_id = externalID == "0" ? QString() : externalID;
    // Makes freshAvatarAddress build the address from the ID instead of returning the stored
    // avatar.
    model.setLoggedWithGoogle(false);
}

} // namespace

void LoginLobbyView::onLogin()
{
    // Both checks run before the return, so both error marks fit the current entry.
    setInvalidPassword(password().size() < AccountRules::MIN_PASSWORD);
    setInvalidUsername(username().size() < AccountRules::MIN_USERNAME);
    if (invalidPassword() || invalidUsername())
        return;
    // Set only once the form passes, so a rejected entry still leaves the remembered account free
    // to sign in.
    m_hasChosen = true;
    loginRequest({.username = username(), .password = password(), .isTyped = true});
}

void LoginLobbyView::onGuestLogin()
{
    m_hasChosen = true;
    setGuestEnabled(false);
    Web::current().send(
        {.url = Config::GUEST_URL, .showsBusy = true}, visit(),
        [this](const WebReply& reply) { onGuestResult(reply); },
        [this](const WebFailure&) { alert(Texts::Get("Failed to login"), Texts::Get("Error")); });
}

bool LoginLobbyView::onBackPressed()
{
    onBack();
    return true;
}

void LoginLobbyView::onShow(const QJsonObject& data)
{
    onLoginRegister();
    m_social.setUp();
    UtilsAPI::traceText("ADDINH GOOGLE LISTENERS");
    // The remembered account stays unused after a dropped client or when the caller passes
    // noautologin.
    if (!model().clientDropped() && !data["noautologin"].toBool())
        loginRemembered();
}

void LoginLobbyView::onRemove()
{
    UtilsAPI::traceText("onSceneHide()");
}

void LoginLobbyView::loginRemembered()
{
    const QString name = RememberedSignIn::username();
    if (name.isEmpty())
        return;
    RememberedSignIn::instance().readPassword(
        visit(), [this, name](const std::optional<QString>& secret) {
            if (!secret || m_hasChosen || m_social.hasStarted())
                return;
            // Put in place before the request goes out; a successful reply overwrites both in
            // takeAccount.
            model().selfPlayerInfo.id = RememberedSignIn::id();
            model().setLoggedUserID(RememberedSignIn::id());
            // isTyped stays false, so the reply does not store the same account again.
            loginRequest({name, *secret});
        });
}

void LoginLobbyView::onGuestResult(const WebReply& reply)
{
    // Another sign-in may have succeeded a moment ago, and the lobby is about to read its account.
    if (model().currentViewClassName() == "LoggedLobbyView")
        return;
    const QJsonObject guest = AccountUtils::parseReply(reply, "guest");
    if (!holdsAccount(guest))
        return alert("Cannot use the guest system anymore. Please register");
    // takeAccount leaves this mark alone, so it outlasts the sign-in reply.
    model().selfPlayerInfo.isGuest = true;
    loginRequest({Json::toText(guest["nickname"]), Json::toText(guest["password"])});
}

void LoginLobbyView::loginRequest(const Attempt& attempt)
{
    model().selfPlayerInfo.nickname = attempt.username;
    model().selfPlayerInfo.password = attempt.password;
    const WebRequest request{
        .method = WebRequest::Method::Get,
        .url = Config::LOGIN_URL,
        .fields = {{"username", attempt.username},
                   {"password", attempt.password},
                   {"gameID", Config::GAME_ID}},
        .showsBusy = true,
    };
    Web::current().send(
        request, visit(), [this, attempt](const WebReply& reply) { onLoginResult(attempt, reply); },
        [this](const WebFailure& failure) { onLoginFailed(failure); });
}

void LoginLobbyView::onLoginResult(const Attempt& attempt, const WebReply& reply)
{
    UtilsAPI::traceText("[GSIGNIN]onLoginResult");
    // Checked before parsing, since parseReply accepts a bare 1 and would hand on an empty object.
    if (reply.body == "1")
        return alert(Texts::Get("Failed to login"));
    const QJsonObject account = AccountUtils::parseReply(reply, "sign-in");
    if (!holdsAccount(account))
        return alert(Texts::Get("Failed to login"), Texts::Get("Error"));

    // The model must be filled before changeView, because the lobby takes the account from there.
    takeAccount(model(), account);
    if (attempt.isTyped) {
        RememberedSignIn::instance().remember(attempt.username, attempt.password, account["id"]);
        Settings::current().flush();
    }
    model().changeView(Screen::LoggedLobbyView);
}

void LoginLobbyView::onLoginFailed(const WebFailure& failure)
{
    UtilsAPI::traceText("[GSIGNIN]onLoginFailed::event.message:" + failure.description + '|'
                        + QString::number(failure.status));
    alert(AccountUtils::loginFailureText(failure), Texts::Get("Error"));
}
