/*
 * Follows a player through the ways of signing in: by typed name, remembered account, guest
 * account, Google and Apple. The tests let replies, keychain answers and taps arrive in awkward
 * orders and check that only the matching attempt changes the model, the settings or the keychain.
 * Remembered data has to be in place before the sign-in screen opens, because opening it can start
 * a sign-in by itself. A request waits until the test answers it, so the order of the calls is the
 * order of events.
 */
#include "views/account/AccountTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Written with single quotes for reply(), which turns them into double ones; a direct web.reply()
// has to do that itself.
constexpr auto ANNA = "{'nickname':'Anna', 'password':'secret', 'id':42}";

class SignIn : public AccountTest {
protected:
    void login(const QString& name, const QString& password)
    {
        type("username", name);
        type("password", password);
        press(Qt::Key_Return);
    }

    // To be called before the screen opens, which then signs this account in unless told not to.
    void rememberBoris()
    {
        settings.values = json("{'rememberMe':true, 'username':'boris', 'id':7}");
        secrets.secret = "kept1";
    }
};

TEST_F(SignIn, ChecksTheLengthsThenSendsAndRemembersWhatWasTyped)
{
    open(Screen::LoginLobbyView);
    EXPECT_EQ(shownOf("loginRegisterGroup loginRegisterBtn googleBtn appleBtn"),
              "loginRegisterGroup");
    // Fetched from the object tree because it is not shown. It must still take up its place
    // between the logo and the group below.
    const auto* hidden = navigator().currentLayout()->findChild<QQuickItem*>("loginRegisterBtn");
    const auto top = [](const QQuickItem& each) { return each.mapToScene({0, 0}).y(); };
    EXPECT_GE(top(*hidden), top(item("lgo")) + item("lgo").height()) << "it keeps its room";
    EXPECT_GE(top(item("loginRegisterGroup")), top(*hidden) + hidden->height());
    // Each is one character short: the name needs 4, the password 5.
    login("ann", "1234");
    EXPECT_TRUE(shows("invalidUsername") && shows("invalidPassword"));
    EXPECT_EQ(item("password").property("displayText").toString(), "••••");
    login("anna", "1234");
    EXPECT_EQ(shownOf("invalidUsername invalidPassword"), "invalidPassword");
    EXPECT_TRUE(web.requests.isEmpty());

    // The leading blank counts as the fifth character and is sent as typed.
    login("anna", " 1234");
    EXPECT_EQ(lastForm(Config::LOGIN_URL), "username=anna&password= 1234&gameID=quillory");
    EXPECT_EQ(web.requests.last().method, WebRequest::Method::Get);
    EXPECT_TRUE(shows("busyIndicator"));
    // The values come in mixed types: coins of '12.9' show as 12, and an external id of 0 becomes
    // an empty string. The avatar address is made from the id, not from 'a.jpg'.
    reply(R"({'nickname':'Anna', 'password':'secret', 'id':'42', 'coins':'12.9', 'gender':'female',
              'avatar_thumb':'a.jpg', 'external_id':0, 'elo_points':1010, 'last_name':'K'})",
          Config::LOGIN_URL);

    EXPECT_EQ(screen(), "LoggedLobbyView");
    EXPECT_EQ(textOf("titleLabel") + textOf("coins"), "Anna12");
    EXPECT_EQ(self().avatar, Config::AVATARS_URL.url() + "user_42_thumb.jpg");
    EXPECT_EQ(self().external_id, "");
    EXPECT_EQ(self().gender, SelfPlayerInfo::Gender::Female);
    // What is remembered is the typed "anna", not the nickname "Anna" of the reply; likewise the
    // keychain gets the typed password, not the one in the reply.
    EXPECT_EQ(settings.flushed, json("{'rememberMe':true, 'username':'anna', 'id':'42'}"));
    EXPECT_EQ(secrets.secret, " 1234");
}

TEST_F(SignIn, EveryRefusalLeavesTheFormUsableAndTellsNoSecret)
{
    // A reply that is not JSON raises an error without a pop-up; one that lacks the nickname or
    // the password gives only the pop-up.
    const struct {
        const char* reply;
        const char* alert;
        const char* error = "";
    } cases[] = {
        {"1", "|Login error. Please try again"},
        {"{'nickname':'anna', 'password':''}", "Error|Login error. Please try again"},
        {"{'password':'hush-hush'}", "Error|Login error. Please try again"},
        {"2", "Error|Login error. Please try again"},
        {"<p>hush-hush", "", "The sign-in reply is not JSON"},
        {"", "", "The sign-in reply is not JSON"},
    };
    open(Screen::LoginLobbyView);
    login("anna", "hush-hush");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        reply(each.reply, Config::LOGIN_URL);
        EXPECT_EQ(takeAlert(), each.alert);
        EXPECT_EQ(takeErrors(), each.error);
        // Sends the unchanged form again, which gives the next reply a request to answer and shows
        // that the form still works.
        tap("loginBtn");
    }
    fail(404, Config::LOGIN_URL);
    EXPECT_EQ(takeAlert(), "Error|Login error. Please try again (404)");
    EXPECT_EQ(secrets.secret, std::nullopt);
    // The word "hush" is in the password and in two of the replies, so its absence covers both.
    EXPECT_THAT(UtilsAPI::traceTexts().toStdString(),
                testing::AllOf(HasSubstr("ScriptedError|404"), Not(HasSubstr("hush"))));
}

TEST_F(SignIn, RemembersOnlyTheAttemptThatTheReplyAnswers)
{
    rememberBoris();
    // The option keeps the remembered account from signing in first.
    open(Screen::LoginLobbyView, {{"noautologin", true}});
    // Both attempts are out before the first reply, which answers "right" although "wrong" is what
    // the form then holds.
    login("anna", "right");
    login("anna", "wrong");
    reply(ANNA, Config::LOGIN_URL);
    reply("1", Config::LOGIN_URL);
    EXPECT_EQ(secrets.secret, "right");
    EXPECT_EQ(alertText(), "") << "the second reply came after its screen had gone";

    tap("logoutBtn");
    settle();
    login("anna", "wrong");
    reply("1", Config::LOGIN_URL);
    takeAlert();
    tap("guestBtn");
    reply("{'nickname':'Guest5', 'password':'drawn'}", Config::GUEST_URL);
    // The guest account drawn by the server is signed in like a typed one, but neither its
    // password nor its id replaces the remembered ones.
    EXPECT_EQ(lastForm(Config::LOGIN_URL), "username=Guest5&password=drawn&gameID=quillory");
    reply("{'nickname':'Guest5', 'password':'drawn', 'id':5}", Config::LOGIN_URL);
    EXPECT_EQ(screen(), "LoggedLobbyView");
    EXPECT_EQ(secrets.secret, "right");
    EXPECT_EQ(settings.value("id"), 42);
}

TEST_F(SignIn, ARememberedAccountSignsInExceptRightAfterASignOut)
{
    rememberBoris();
    const QJsonObject stored = settings.values;
    open(Screen::LoginLobbyView);
    EXPECT_EQ(lastForm(Config::LOGIN_URL), "username=boris&password=kept1&gameID=quillory");
    reply(ANNA, Config::LOGIN_URL);
    // Signing in from memory rewrites nothing: the id stays 7 although the reply says 42.
    EXPECT_EQ(settings.values, stored);

    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(screen(), "LoginLobbyView");
    // Still the one request from before, so the sign-out has not led straight back in. Leaving the
    // screen and returning through the menu makes the second.
    EXPECT_EQ(sentTo(Config::LOGIN_URL).size(), 1);
    press(Qt::Key_Escape);
    settle();
    tap("onlineBtn");
    settle();
    EXPECT_EQ(sentTo(Config::LOGIN_URL).size(), 2);
}

TEST_F(SignIn, APasswordFoundInTheSettingsMovesToTheKeychain)
{
    rememberBoris();
    settings.setValue("password", "clear");
    // Flushed first, so that the check at the end shows the password leaving the stored settings,
    // not just the values in memory.
    settings.flush();
    open(Screen::LoginLobbyView);
    EXPECT_EQ(web.requests.last().field("password"), "clear");
    // The password from the settings takes the place of the "kept1" in the keychain.
    EXPECT_EQ(secrets.secret, "clear");
    EXPECT_FALSE(settings.flushed.contains("password"));
}

TEST_F(SignIn, ThePlayerWinsOverASlowKeychain)
{
    struct SlowStore : SecretStore {
        // Keeps the callback instead of calling it, so the test decides when the keychain answers.
        // Each new read replaces the callback of the one before.
        void read(QObject*, Reader done) override { answer = std::move(done); }
        void write(const QString&) override {}

        Reader answer;
    };
    Installed<SlowStore> keychain;
    rememberBoris();

    open(Screen::LoginLobbyView);
    keychain.answer(std::nullopt);
    open(Screen::LoginLobbyView);
    tap("guestBtn");
    // By now the player has chosen to be a guest, so the password that arrives must not start a
    // sign-in.
    keychain.answer("kept1");
    EXPECT_TRUE(sentTo(Config::LOGIN_URL).isEmpty());

    open(Screen::LoginLobbyView);
    login("anna", "typed");
    keychain.answer("kept1");
    // The one request is the typed one; the late password adds no second.
    EXPECT_EQ(sentTo(Config::LOGIN_URL).size(), 1);
}

TEST_F(SignIn, AGuestAccountThatComesJustTooLateIsNotMixedIn)
{
    rememberBoris();
    open(Screen::LoginLobbyView);
    tap("guestBtn");
    // Answers the automatic sign-in without settling, so that the guest account arrives before the
    // screen has had time to change.
    web.reply(QByteArray(ANNA).replace('\'', '"'), Config::LOGIN_URL.path);
    reply("{'nickname':'Guest5', 'password':'drawn'}", Config::GUEST_URL);
    // The first reply wins whole: name and password are both from it, and the guest account starts
    // no sign-in of its own.
    EXPECT_EQ(textOf("titleLabel") + self().password, "Annasecret");
    EXPECT_EQ(sentTo(Config::LOGIN_URL).size(), 1);
}

TEST_F(SignIn, AGuestIsToldWhyThereIsNoAccount)
{
    open(Screen::LoginLobbyView);
    tap("guestBtn");
    // A reply without an account is final for this screen and disables the button. The failed
    // request further down gives only the general message.
    reply("{}", Config::GUEST_URL);
    EXPECT_EQ(takeAlert(), "|Cannot use the guest system anymore. Please register");
    EXPECT_FALSE(item("guestBtn").isEnabled());

    open(Screen::LoginLobbyView);
    tap("guestBtn");
    fail(0, Config::GUEST_URL);
    EXPECT_EQ(takeAlert(), "Error|Login error. Please try again");
}

class SocialSignIn : public AccountTest {
protected:
    // Has to be set before the sign-in screen opens for its buttons to be there.
    SocialSignIn() { google.supported = apple.supported = true; }

    const SocialAccount account{"g-17", "anna k@mail.example", "Anna K", "https://p.example/a"};
};

TEST_F(SocialSignIn, ANicknameChosenOnALaterVisitIsSent)
{
    google.isBroken = true;
    open(Screen::LoginLobbyView);
    google.isBroken = false;
    open(Screen::LoginLobbyView);
    open(Screen::LoginLobbyView);
    // Three visits, the first with a broken Google, leave a single configuration.
    ASSERT_EQ(google.configured.size(), 1);

    tap("googleBtn");
    EXPECT_EQ(google.signIns, 1);
    Q_EMIT google.succeeded(account);
    // Several screens have been opened, yet one success makes one request, so the earlier ones no
    // longer listen.
    EXPECT_EQ(web.requests.size(), 1);
    reply("choose_nickname", Config::REGISTER_GOOGLE_URL);
    EXPECT_EQ(alertText(), "Error|Select username");
    EXPECT_FALSE(shows("errText"));
    type("inputText", "an na");
    tap("alertBtn");
    reply("nickname_taken", Config::REGISTER_GOOGLE_URL);
    EXPECT_EQ(textOf("errText"), "Nickname is taken");
    // Blanks are taken out before sending: "an na2" goes out as "anna2".
    type("inputText", "an na2");
    press(Qt::Key_Return);
    EXPECT_EQ(lastForm(Config::REGISTER_GOOGLE_URL),
              "gameID=quillory&username=anna2&id=g-17&email=anna k@mail.example&name=Anna K"
              "&avatar=https://p.example/a");

    self().password = "earlier";
    // The fields are split at commas: after the 9 come nickname, id, external id and coins. No
    // password is among them, so the earlier one stays, and nothing is written to the settings.
    reply("9,anna2,123,0,40,1500", Config::REGISTER_GOOGLE_URL);
    EXPECT_EQ(textOf("titleLabel") + textOf("coins"), "anna240");
    EXPECT_EQ(model().loggedUserID(), 123);
    EXPECT_EQ(self().external_id + self().password, "0earlier");
    EXPECT_TRUE(settings.values.isEmpty());
}

TEST_F(SocialSignIn, AppleEscapesTheAddressAndEveryFailureIsTold)
{
    const QString badAccount =
        "Error|Login failed. There is a problem with your account. Please contact us";
    const QString failed = "Error|Login failed. Please ensure you have internet connection and "
                           "try again, or contact us";
    // A good reply has six fields and starts with 9. The third case has five fields, the fourth
    // starts with 8 and the last is empty; all three are blamed on the account.
    const std::pair<const char*, QString> cases[] = {
        {"failed", failed},
        {"invalid_request", failed},
        {"9,anna,1,0,40", badAccount},
        {"8,a,1,0,40,1", badAccount},
        {"", badAccount},
    };
    open(Screen::LoginLobbyView);
    tap("appleBtn");
    EXPECT_EQ(apple.asked.size(), 2);
    for (const auto& [text, alert] : cases) {
        Q_EMIT apple.succeeded({"a-1", "é Ж+@b.c", "", "ignored"});
        reply(text, Config::REGISTER_APPLE_URL);
        EXPECT_EQ(takeAlert(), alert) << text;
    }
    // The address is escaped in the way of JavaScript's escape(): "é" becomes %E9, the blank %20
    // and "Ж" %u0416, while "+" and "@" stay. The picture given by Apple is left out.
    EXPECT_EQ(lastForm(Config::REGISTER_APPLE_URL),
              "gameID=quillory&username=&id=a-1&email=%E9%20%u0416+@b.c&name=&avatar=");

    Q_EMIT apple.succeeded(account);
    fail(503, Config::REGISTER_APPLE_URL);
    EXPECT_EQ(takeAlert(), "Error|Login error. Please try again (503)");
    Q_EMIT apple.failed(1001, "<b>Cancelled");
    EXPECT_EQ(takeAlert(), "Error|Error Logging In: 1001 | <b>Cancelled");
    Q_EMIT google.failed("error", 7, "No answer from https://id.example/?token=hush");
    EXPECT_EQ(alertText(), "");
    // Google's failure goes to the trace without a pop-up, and the web address in it, token
    // included, is replaced by a line break tag.
    EXPECT_TRUE(UtilsAPI::traceTexts().endsWith("error::[7] No answer from <br />"));
    EXPECT_FALSE(item("appleBtn").isEnabled());
}

} // namespace
