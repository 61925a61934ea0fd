/*
 * Signs in through Google or Apple and registers the resulting account with the web API. setUp
 * ties both services to the visit; a success from either ends in send, whose reply
 * onRegisterResult sorts into a nickname prompt, a refusal, or a filled model and a change to the
 * lobby. The prompt calls send again with the same account, so the exchange can repeat until a
 * name is accepted.
 */
#include "views/account/SocialLogin.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "views/account/AccountUtils.h"

#include <QRegularExpression>

namespace {

/// The fields of a successful reply. Those from `Avatar` on are optional.
enum Field { Code, Nickname, ID, ExternalID, Coins, Elo, Avatar, Password };
constexpr int SUCCESS = 9;

void configureGoogle()
{
    try {
        GoogleSignIn& google = GoogleSignIn::current();
        // setUp runs each time the sign-in screen is shown, so a service configured earlier is
        // left as it is.
        if (google.isSupported() && !google.isConfigured()) {
            google.configure({.requestEmail = true,
                              .requestProfile = true,
                              .serverClientID = Config::GOOGLE_CLIENT_ID_ANDROID,
                              .iosClientID = Config::GOOGLE_CLIENT_ID_IOS,
                              .scopes = {"profile"}});
        }
    } catch (...) {
        // The other ways in still work, and the next visit tries again.
    }
}

void traceGoogleError(const QString& type, int code, QString text)
{
    // An address in the service's own words may carry a token.
    static const QRegularExpression address(R"(\w+://\S+)");
    // `text` is a copy, so cutting addresses out of it leaves the caller's string alone.
    UtilsAPI::traceText(type + "::[" + QString::number(code) + "] " + text.remove(address));
}

/// The form in which the web API expects an Apple account's e-mail address.
QString escaped(const QString& email)
{
    // Works on UTF-16 units: ASCII letters, digits and the listed signs stay, a space (32) becomes
    // %20, é (233) becomes %E9 and Ж (1046) becomes %u0416.
    QString result;
    for (const QChar character : email) {
        const unsigned code = character.unicode();
        if (code < 128 && (character.isLetterOrNumber() || QString("@*_+-./").contains(character)))
            result += character;
        else
            result += QString::asprintf(code > 255 ? "%%u%04X" : "%%%02X", code);
    }
    return result;
}

// Needs the fields up to Elo, which onRegisterResult checks before calling; a shorter list would
// be indexed out of range.
void takeAccount(ModelLocator& model, const QStringList& fields)
{
    SelfPlayerInfo& self = model.selfPlayerInfo;
    self.nickname = fields[Nickname];
    self.id = Json::toInt(fields[ID]);
    model.setLoggedUserID(self.id);
    self.external_id = fields[ExternalID];
    model.setMyCoins(Json::toInt(fields[Coins]));
    self.elo_points = Json::toInt(fields[Elo]);
    // When the list ends at Elo, this line and the next fall back to the avatar and password
    // already in the model.
    self.avatar = fields.value(Avatar, self.avatar);
    self.password = fields.value(Password, self.password);
    self.isGuest = false;
}

} // namespace

SocialLogin::SocialLogin(MobileView& screen, QObject* visit)
    : m_screen(screen)
    , m_visit(visit)
{
}

void SocialLogin::setUp()
{
    const GoogleSignIn* google = &GoogleSignIn::current();
    // With m_visit as the context, the connection ends with the visit, so an earlier visit does
    // not handle the same success again.
    connect(google, &GoogleSignIn::succeeded, m_visit, [this](const SocialAccount& account) {
        send({Config::REGISTER_GOOGLE_URL, account}, account.fullName);
    });
    connect(google, &GoogleSignIn::failed, m_visit, traceGoogleError);
    configureGoogle();

    const AppleSignIn* apple = &AppleSignIn::current();
    connect(apple, &AppleSignIn::succeeded, m_visit,
            [this](const SocialAccount& account) { onAppleSuccess(account); });
    connect(apple, &AppleSignIn::failed, m_visit, [this](int errorID, const QString& text) {
        m_screen.alert("Error Logging In: " + QString::number(errorID) + " | " + text, "Error");
    });
}

void SocialLogin::onGoogle()
{
    setGoogleEnabled(false);
    if (offersGoogle())
        GoogleSignIn::current().signIn();
}

void SocialLogin::onApple()
{
    setAppleEnabled(false);
    AppleSignIn::current().signIn({AppleSignIn::Scope::FullName, AppleSignIn::Scope::Email});
}

void SocialLogin::onAppleSuccess(SocialAccount account)
{
    // `account` is this method's own copy. Only Apple addresses are escaped; Google's go out as
    // they are.
    account.email = escaped(account.email);
    // Leaves the avatar field of the form empty.
    account.picture.clear();
    send({Config::REGISTER_APPLE_URL, account}, account.fullName);
}

// `username` is the full name on the first try and the player's own choice after a prompt; the
// other fields stay the same.
void SocialLogin::send(const Registration& registration, const QString& username)
{
    const SocialAccount& account = registration.account;
    const FormFields fields{
        {"gameID", Config::GAME_ID}, {"username", username},     {"id", account.userID},
        {"email", account.email},    {"name", account.fullName}, {"avatar", account.picture},
    };
    Web::current().send(
        {.url = registration.address, .fields = fields, .showsBusy = true}, m_visit,
        [this, registration](const WebReply& reply) {
            onRegisterResult(registration, reply.text());
        },
        [this](const WebFailure& failure) {
            m_screen.alert(AccountUtils::loginFailureText(failure), Texts::Get("Error"));
        });
}

void SocialLogin::onRegisterResult(const Registration& registration, const QString& reply)
{
    const auto refuse = [this](const char* key) {
        m_screen.alert(Texts::Get(key), Texts::Get("Error"));
    };

    // These one-word replies are handled before the split, because as a list they would fail the
    // size check and get the general refusal.
    if (reply == "choose_nickname")
        return showProblematicNickname(registration, Texts::Get(""));
    if (reply == "nickname_taken")
        return showProblematicNickname(registration, Texts::Get("Nickname is taken"));
    if (reply == "failed" || reply == "invalid_request") {
        return refuse("Login failed. Please ensure you have internet connection and try again, or "
                      "contact us");
    }

    const QStringList fields = reply.split(',');
    // Avatar is 6, so six fields are the least: 9,Ann,42,77,500,1200 passes, while 9,Ann is
    // refused.
    if (fields.size() < Avatar || Json::toNumber(fields[Code]) != SUCCESS)
        return refuse("Login failed. There is a problem with your account. Please contact us");
    takeAccount(ModelLocator::getInstance(), fields);
    ModelLocator::getInstance().changeView(Screen::LoggedLobbyView);
}

void SocialLogin::showProblematicNickname(const Registration& registration,
                                          const QString& errorLine)
{
    // The handler holds a copy of the registration, since the player may answer long after this
    // method has returned.
    m_screen.alertInput(
        errorLine, Texts::Get("Select username"), Texts::Get("Error"), true,
        [this, registration](const QString& nickname) { send(registration, nickname); });
}
