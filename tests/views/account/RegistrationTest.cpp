/*
 * Checks the registration and password recovery forms: which lines appear for which input or
 * reply, and when a request goes out. Registration fills one open screen again and again, so each
 * round also shows that the lines of the round before have gone. Replies are short codes, and a
 * reply needs a request sent beforehand, so the loops end or begin with another tap. Recovery
 * opens its screen anew for each case.
 */
#include "views/account/AccountTest.h"

namespace {

class Registration : public AccountTest {
protected:
    void fill(const QString& name, const QString& password, const QString& again,
              const QString& email = "a@mail.example")
    {
        type("username", name);
        type("password", password);
        type("password2", again);
        type("email", email);
        tap("register");
    }

    void agree()
    {
        // The consents stay given while the screen is open, so one call serves a whole table of
        // fill() calls.
        tap("terms");
        tap("consent");
    }

    QString errors() const
    {
        // shownOf() keeps this order, so the expected strings have to follow it too.
        return shownOf("invalidEmail invalidPassword shortLongPassword invalidUsername "
                       "invalidUsernameText invalidTerms invalidConsent takenEmail takenUsername "
                       "registerFailed");
    }
};

TEST_F(Registration, ShowsEveryFailedCheckAndSendsOnlyACleanForm)
{
    open(Screen::RegisterLobbyView);
    tap("register");
    // "invalidPassword" is missing because two empty passwords are equal; it tells only of a
    // difference.
    EXPECT_EQ(errors(), "invalidEmail shortLongPassword invalidUsername invalidUsernameText "
                        "invalidTerms invalidConsent");
    EXPECT_EQ(textOf("invalidUsername"), "Enter at least 4 symbols");
    tap("termsLink");
    tap("consentLink");
    EXPECT_EQ(device.pages, (QStringList{Config::TERMS_URL, Config::PRIVACYPOLICY_URL}));
    agree();

    const QString longest(16, 'x');
    // Names may have 4 to 16 characters, passwords 5 to 16. "ann" is too short and gets two lines,
    // 17 characters only the second. "12345 " differs from "12345" by its blank, "a@b" lacks a
    // dot, and a trailing blank spoils an otherwise good address.
    const struct {
        QString name, password, again, email, errors;
    } cases[] = {
        {"ann", "12345", "12345", "a@b.c", "invalidUsername invalidUsernameText"},
        {longest + 'x', "1234", "1234", "a@b.c", "shortLongPassword invalidUsernameText"},
        {"an-na", longest + 'x', longest + 'x', "a@b.c", "shortLongPassword invalidUsernameText"},
        {"Анна", "12345", "12345 ", "a@b", "invalidEmail invalidPassword invalidUsernameText"},
        {"anna", "12345", "12345", "a@b.c ", "invalidEmail"},
        {"A_1b", "12345", "12345", "a+b@c.d.e", ""},
        {longest, longest, longest, "a@b.c", ""},
    };
    for (const auto& each : cases) {
        const auto before = web.requests.size();
        fill(each.name, each.password, each.again, each.email);
        EXPECT_EQ(errors(), each.errors);
        // A case with any line sends nothing. The last two cases both send, although the first of
        // them has had no reply.
        EXPECT_EQ(web.requests.size() - before, each.errors.isEmpty() ? 1 : 0);
    }
}

TEST_F(Registration, EachReplyShowsItsOwnLineAndSuccessSignsInWithoutAKeychain)
{
    secrets.hasKeychain = false;
    open(Screen::RegisterLobbyView);
    agree();
    fill("anna", "secret", "secret");
    EXPECT_EQ(lastForm(Config::REGISTER_URL),
              "username=anna&password=secret&password2=secret&email=a@mail.example");
    fail(0, Config::REGISTER_URL);
    tap("register");
    EXPECT_EQ(errors(), "registerFailed");

    const std::pair<const char*, const char*> cases[] = {
        {"1", "invalidPassword"}, {"2", "invalidUsername"}, {"3", "takenEmail"}, {"5", ""},
        {"4", "takenUsername"},   {"<html>", ""},           {"6", ""},
    };
    for (const auto& [code, line] : cases) {
        reply(code, Config::REGISTER_URL);
        EXPECT_EQ(errors(), line) << code;
        if (shows("invalidUsername")) {
            // The server's refusal has another text than the check of the length, which uses the
            // same line.
            EXPECT_EQ(textOf("invalidUsername"), "Invalid username");
        }
        // Sends the form again so that the next code has a request to answer; the last tap serves
        // the success below.
        tap("register");
    }
    EXPECT_EQ(messageBoxes.shown, QStringList{"You are banned"});

    type("password", "edited meanwhile");
    reply("9", Config::REGISTER_URL);
    EXPECT_EQ(settings.values, json("{'rememberMe':true, 'username':'anna', 'id':0}"));
    // The sign-in uses the password that was registered, not the later edit. The settings above
    // hold no password even though there is no keychain.
    EXPECT_EQ(lastForm(Config::LOGIN_URL), "username=anna&password=secret&gameID=quillory");
}

using Recovery = AccountTest;

TEST_F(Recovery, OnlyAnUnknownAddressMayBeSentAgain)
{
    const struct {
        const char* reply;
        const char* line;
        bool maySendAgain;
    } cases[] = {
        {"1", "nonexistingEmail", true},
        {"9", "successLabel", false},
        {"what?", "", false},
        {nullptr, "sendingFailed", false},
    };
    for (const auto& each : cases) {
        open(Screen::LostPasswordView);
        // The empty address is refused at once, so the single request counted below comes from the
        // two presses of Return.
        tap("sendBtn");
        EXPECT_TRUE(shows("invalidEmail"));
        type("email", "a@b.c");
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        EXPECT_EQ(web.unanswered(), 1);
        if (each.reply)
            reply(each.reply, Config::FORGOT_URL);
        else
            fail(500, Config::FORGOT_URL);
        EXPECT_EQ(shownOf("invalidEmail nonexistingEmail sendingFailed successLabel"), each.line);
        if (shows("nonexistingEmail")) { // The address is well formed; it is only unknown.
            EXPECT_FALSE(textOf("nonexistingEmail").contains("Invalid"));
        }
        // After success, an unclear reply or a failure the button stays disabled; only the code
        // "1" frees it.
        EXPECT_EQ(item("sendBtn").isEnabled(), each.maySendAgain);
    }
}

} // namespace
