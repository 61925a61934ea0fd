/*
 * Checks the account calls of the web service from the client's side: registration, sign-in,
 * charges, social sign-in and password recovery. Requests go to a server that serve() can set up
 * anew with other options, and tickets and paid charges are also looked up directly in its store.
 * Short texts such as "9" or "1" are the service's own answers, whose meaning depends on the call,
 * while "HTTP 403" and the like stand for an error status. Limits and lifetimes are reached by
 * moving the test's clock.
 */
#include "services/WebApiTest.h"
#include "services/store/SignIns.h"

#include <QRegularExpression>

using namespace Config;
using testing::ElementsAre;

namespace {

class AccountsTest : public WebApiTest {
protected:
    // Signs in from a fresh device, so that the session of the main client stays as it is.
    bool opens(const QString& name, const QString& password)
    {
        return anotherDevice().signIn(name, password).json().contains("id");
    }

    QString changePassword(const QString& name, const QString& old, const QString& chosen)
    {
        return client
            ->post(PASSWORD_URL.path,
                   {{"nickname", name}, {"password", old}, {"newPassword", chosen}})
            .text();
    }

    QString editProfile(const QString& name, const QString& password, const QString& firstName)
    {
        return client
            ->post(INFO_EDIT_URL.path, {{"nickname", name},
                                        {"password", password},
                                        {"age", "0"},
                                        {"gender", "female"},
                                        {"first_name", firstName},
                                        {"last_name", ""}})
            .text();
    }

    // The name and the avatar contain commas on purpose, because the answer to this call is itself
    // a comma-separated list.
    QString social(const WebAddress& call, const QString& id, const QString& name)
    {
        return client
            ->post(call.path, {{"username", name},
                               {"id", id},
                               {"email", "anna@example.org"},
                               {"name", "Smith, Anna"},
                               {"avatar", "https://example.org/a,b"}})
            .text();
    }
};

// Starts with the account "anna" and a shell script in place of the mail program. The script
// writes its arguments and then the mail to a file beside itself, where mailedPassword() looks for
// the result.
class RecoveryTest : public AccountsTest {
protected:
    RecoveryTest()
    {
        useSendmail(R"({ echo "$@"; cat; } > "$0.out")");
        id = client->enter("anna");
    }

    void useSendmail(const QByteArray& script)
    {
        // The space in the name shows that the program's path is passed on as one piece.
        QFile program(folder.filePath("send mail"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script + '\n');
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        serve({.sendmail = program.fileName()});
    }

    QString recover(const QString& email = "ANNA@example.org")
    {
        return client->post(FORGOT_URL.path, {{"email", email}}).text();
    }

    QString mailedPassword()
    {
        QFile file(folder.filePath("send mail.out"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString mail = file.readAll();
        // The first line holds the program's arguments. The "--" keeps an address from being taken
        // for an option, and the address is in small letters although recover() sends capitals.
        EXPECT_TRUE(mail.startsWith("-i -- anna@example.org\nTo: anna@example.org\n"));
        // The password stands alone on a line indented by four spaces.
        return QRegularExpression(R"(\n {4}(\w+)\n)").match(mail).captured(1);
    }

    int id = 0;
};

} // namespace

TEST_F(AccountsTest, RegistrationAnswersEachFaultWithItsCode)
{
    // The order matters: the first row takes the name and address that later rows find in use.
    // Answer 9 is success, 1 a bad password, 2 a bad nickname, 3 a used address and 4 a used name.
    // The rows sit on the limits: 16 characters pass and 17 fail, for names and passwords alike.
    const struct {
        QString name, password, email, answer;
    } attempts[] = {
        {"anna", "12345", "anna@example.org", "9"},
        {"Sixteen_letters_", "1234567890123456", "o'hara+x@example.org", "9"},
        {"bert", "1234", "b@example.org", "1"},
        {"bert", "12345678901234567", "b@example.org", "1"},
        {"bob", "12345", "b@example.org", "2"},
        {"Seventeen_letters", "12345", "b@example.org", "2"},
        {"bert\n", "12345", "b@example.org", "2"},
        {"bért", "12345", "b@example.org", "2"},
        {"x' OR 1=1 --", "12345", "b@example.org", "2"},
        {"gUest12", "12345", "b@example.org", "2"},
        {"bert", "12345", "ANNA@example.org", "3"},
        {"ANNA", "12345", "b@example.org", "4"},
        {"bert", "12345", "b@example.org\nBcc: c@example.org", "HTTP 400"},
        {"bert", "12345", "-oQ@example.org", "HTTP 400"},
    };
    for (const auto& [name, password, email, answer] : attempts)
        EXPECT_EQ(client->enrol(name, password, email), answer) << qPrintable(name + ' ' + email);

    // The two passwords differ only in the last digit, and the answer is the same as for a
    // password of the wrong length.
    const FormFields mistyped{{"username", "bert"},
                              {"password", "12345"},
                              {"password2", "12346"},
                              {"email", "b@example.org"}};
    EXPECT_EQ(client->post(REGISTER_URL.path, mistyped).text(), "1");
}

TEST_F(AccountsTest, OnlyOneOfTwoRacingRegistrationsGetsTheName)
{
    const auto form = [](const QString& email) {
        return WebRequest{.url = REGISTER_URL.path,
                          .fields = {{"username", "anna"},
                                     {"password", "secret"},
                                     {"password2", "secret"},
                                     {"email", email}}};
    };
    // Either request may win, so only the pair of answers is fixed, not their order.
    const auto answers = client->sendTogether({form("a@example.org"), form("b@example.org")});
    EXPECT_THAT(QStringList({answers[0].text(), answers[1].text()}),
                testing::UnorderedElementsAre("9", "4"));
}

TEST_F(AccountsTest, SignInGivesTheAccountAndATicketForTheGameServer)
{
    const QString password = "a+b %41&é=";
    ASSERT_EQ(client->enrol("Anna", password), "9");
    // This is what the password would turn into if the form were decoded twice: the plus becomes a
    // space, %41 becomes A, and the & ends the field.
    EXPECT_EQ(client->signIn("Anna", "a b A").text(), "1");
    EXPECT_EQ(client->signIn("' OR ''='", password).text(), "1");
    EXPECT_EQ(editProfile("Anna", password, "Ан'на"), "1");
    EXPECT_EQ(editProfile("Anna", "wrong", "Mallory"), "HTTP 403");

    // Sign-in ignores case. The fields taken out here are checked one by one, so the comparison
    // with the rest also fails if the reply gains an unexpected field.
    QJsonObject reply = client->signIn("aNNA", password).json();
    const QString ticket = reply.take("external_id").toString();
    const QString avatar = root() + "/avatars/user_1_thumb.jpg";
    EXPECT_EQ(reply.take("password"), password);
    EXPECT_EQ(reply.take("avatar_thumb"), avatar);
    EXPECT_EQ(reply.take("first_name"), "Ан'на");
    EXPECT_EQ(reply, json("{'id':1, 'nickname':'Anna', 'coins':20, 'elo_points':1000, 'age':0, "
                          "'gender':'female', 'last_name':''}"));

    const auto holder = store.identify(ticket);
    ASSERT_TRUE(holder);
    EXPECT_THAT(*holder, testing::FieldsAre(1, "Anna", 1000, 1, avatar));
    // A ticket must match in full: neither one character less nor a trailing null character may
    // pass.
    for (const QString& forged : QStringList{"", "0", "1", ticket.chopped(1), ticket + QChar(0)})
        EXPECT_FALSE(store.identify(forged));

    // The ticket and the client's session lapse together, so the charge is refused as well.
    clock.advance(SignIns::LIFE);
    EXPECT_FALSE(store.identify(ticket));
    EXPECT_EQ(client->charge(1, "1"), "HTTP 403");
}

TEST_F(AccountsTest, GuessingIsLimitedAcrossAllCallsThatTakeAPassword)
{
    client->enter("anna");
    client->enter("bert");
    // Starting at 2 leaves room for two failures through the other calls below. Together they
    // reach the limit for the name, and then even the right password is refused.
    for (int i = 2; i < Gatekeeper::FAILURES_PER_NAME; ++i)
        ASSERT_EQ(client->signIn("ANNA", "guess").text(), "1");
    EXPECT_EQ(changePassword("anna", "guess", "stolen"), "0");
    EXPECT_EQ(editProfile("anna", "guess", ""), "HTTP 403");
    EXPECT_EQ(client->signIn("anna").text(), "HTTP 429");
    EXPECT_TRUE(opens("bert", "secret"));

    // The count goes on from the failures already made. Every guess uses a new name, so only the
    // limit for the origin can be reached, and it then shuts out bert, who has no failures of his
    // own.
    for (int i = Gatekeeper::FAILURES_PER_NAME; i < Gatekeeper::FAILURES_PER_ORIGIN; ++i)
        ASSERT_EQ(client->signIn(QString("name%1").arg(i)).text(), "1");
    EXPECT_EQ(client->signIn("bert").text(), "HTTP 429");

    clock.advance(Gatekeeper::FAILURE_WINDOW);
    EXPECT_TRUE(opens("anna", "secret"));
}

TEST_F(AccountsTest, NewAccountsOfAllKindsShareAnHourlyLimit)
{
    // Two accounts may be made: anna and the guest. The attempt with a name in use costs nothing,
    // or the guest would already be refused.
    serve({.accountsPerHour = 2, .trustSocialIds = true});
    EXPECT_EQ(client->enrol("anna"), "9");
    EXPECT_EQ(client->enrol("anna"), "4");
    const QJsonObject guest = client->post(GUEST_URL.path).json();
    EXPECT_TRUE(guest["nickname"].toString().startsWith("Guest"));
    EXPECT_TRUE(opens(guest["nickname"].toString(), guest["password"].toString()));

    EXPECT_EQ(client->enrol("bert"), "HTTP 429");
    EXPECT_EQ(client->post(GUEST_URL.path).text(), "HTTP 429");
    // Social ids are trusted here, so this answer comes from the limit and not from the refusal of
    // such sign-ins.
    EXPECT_EQ(social(REGISTER_APPLE_URL, "7", "bert"), "HTTP 429");
    clock.advance(1h);
    EXPECT_EQ(client->enrol("bert"), "9");
}

TEST_F(AccountsTest, APasswordChangeSignsOutTheOtherDevicesOnly)
{
    const int id = client->enter("anna");
    // The second device signs in before the change, with a session and a ticket that must both end
    // with it.
    WebClient thief = anotherDevice();
    const QString stolenTicket = thief.signIn("anna").json().value("external_id").toString();

    // A change accepts 40 characters, though registration stops at 16. Four are too few here as
    // well.
    const QString chosen(40, 'x');
    EXPECT_EQ(changePassword("anna", "secret", "four"), "0");
    EXPECT_EQ(changePassword("anna", "secret", chosen), "1");
    EXPECT_FALSE(opens("anna", "secret"));
    EXPECT_TRUE(opens("anna", chosen));
    EXPECT_FALSE(store.identify(stolenTicket));
    EXPECT_EQ(thief.charge(id, "1"), "HTTP 403");
    // The device that made the change stays signed in: 20 coins less 1 leaves 19.
    EXPECT_EQ(client->charge(id, "1"), "19");
}

TEST_F(AccountsTest, AChargeNeedsTheOwnSessionAndNeverOverdraws)
{
    const int bert = anotherDevice().enter("bert");
    // The first attempt has no session at all, the one after it has the session of another
    // account.
    EXPECT_EQ(client->charge(bert, "1"), "HTTP 403");
    const int anna = client->enter("anna");
    EXPECT_EQ(client->charge(bert, "1"), "HTTP 403");
    // The last value is 2^32 + 1, which would shrink to a charge of 1 if it were cut to 32 bits.
    for (const char* coins : {"0", "-5", "1.5", "", "4294967297"})
        EXPECT_EQ(client->charge(anna, coins), "HTTP 400") << coins;
    EXPECT_EQ(client->charge(anna, "21"), "HTTP 402");

    const WebRequest eight{.url = RELOAD_COINS_URL.path,
                           .fields = {{"userID", QString::number(anna)}, {"charge", "8"}}};
    QStringList balances;
    for (const auto& answer : client->sendTogether({eight, eight, eight, eight}))
        balances.append(answer.text());
    // From 20 coins, two charges of 8 leave 12 and then 4, and the other two find too little. A
    // charge that worked on an outdated balance would show up as a repeated 12.
    EXPECT_THAT(balances, testing::UnorderedElementsAre("12", "4", "HTTP 402", "HTTP 402"));
    EXPECT_EQ(client->charge(anna, "4"), "0");
    processEvents();

    QList<int> paid;
    QObject buyer;
    // A paid charge can be claimed once. The list of payments is 8, 8 and 4, so the claims for 1
    // and 21 and the third claim for 8 get no answer.
    for (const int price : {1, 21, 8, 8, 8, 4})
        store.charges().claim(anna, price, &buyer, [&paid, price](bool) { paid.append(price); });
    EXPECT_THAT(paid, ElementsAre(8, 8, 4)) << "a refused charge pays for no extra";
}

TEST_F(AccountsTest, SocialSignInNeedsTrustAndThenAgreesOnANickname)
{
    client->enter("anna");
    // As long as social ids are not trusted, the call fails whatever the nickname is.
    EXPECT_EQ(social(REGISTER_GOOGLE_URL, "77", "Annie"), "failed");
    EXPECT_EQ(social(REGISTER_APPLE_URL, "77", "Annie"), "failed");

    serve({.trustSocialIds = true});
    EXPECT_EQ(social(REGISTER_GOOGLE_URL, "", "Annie"), "invalid_request");
    // A full name with a comma and a space is no valid nickname, and names that begin with Guest
    // are reserved.
    EXPECT_EQ(social(REGISTER_GOOGLE_URL, "77", "Smith, Anna"), "choose_nickname");
    EXPECT_EQ(social(REGISTER_GOOGLE_URL, "77", "Guest1"), "choose_nickname");
    EXPECT_EQ(social(REGISTER_GOOGLE_URL, "77", "ANNA"), "nickname_taken");
    EXPECT_TRUE(social(REGISTER_GOOGLE_URL, "77", "Annie").startsWith("9,Annie,2,"));
    // The same id from the other service is a different person, so it does not open Annie's
    // account.
    EXPECT_EQ(social(REGISTER_APPLE_URL, "77", ""), "choose_nickname");

    // A known id needs no nickname, so the invalid one sent here is ignored. Of the eight parts,
    // index 3 is the ticket for the game server and index 7 a password that the other calls
    // accept.
    const QStringList again = social(REGISTER_GOOGLE_URL, "77", "Smith, Anna").split(',');
    ASSERT_THAT(again, ElementsAre("9", "Annie", "2", testing::_, "20", "1000",
                                   root() + "/avatars/user_2_thumb.jpg", testing::_));
    EXPECT_EQ(store.identify(again[3]).value().id, 2);
    EXPECT_EQ(client->charge(2, "2"), "18");
    EXPECT_EQ(editProfile("Annie", again[7], "Anna"), "1");
    EXPECT_EQ(changePassword("Annie", again[7], "my own"), "1");
    // Another social sign-in must not replace the password that the user has chosen.
    social(REGISTER_GOOGLE_URL, "77", "");
    EXPECT_TRUE(opens("Annie", "my own"));
}

TEST_F(RecoveryTest, TheOldPasswordWorksUntilTheNewOneIsUsed)
{
    EXPECT_EQ(recover("nobody@example.org"), "1");
    EXPECT_EQ(recover(""), "1");
    ASSERT_EQ(recover(), "9");
    // Asking for a mail changes nothing yet: the old password and the running session go on
    // working, so a stranger's request cannot lock anyone out.
    EXPECT_TRUE(opens("anna", "secret"));
    EXPECT_EQ(client->charge(id, "1"), "19");

    clock.advance(59min);
    // Using the mailed password within the hour makes it the real one. The old password and the
    // sessions opened with it end at that moment.
    EXPECT_TRUE(opens("anna", mailedPassword()));
    EXPECT_FALSE(opens("anna", "secret"));
    EXPECT_EQ(client->charge(id, "1"), "HTTP 403");
    // Once used, the mailed password no longer lapses.
    clock.advance(2h);
    EXPECT_TRUE(opens("anna", mailedPassword()));
}

TEST_F(RecoveryTest, MailsAreLimitedAndLapseAfterAnHour)
{
    for (int i = 0; i < RecoveryCall::MAILS_PER_HOUR; ++i)
        ASSERT_EQ(recover(), "9");
    EXPECT_EQ(recover(), "HTTP 429");
    // The refused request counts too, so this loop starts one higher. It uses up the remaining
    // requests, after which even an unknown address gets 429 instead of 1.
    for (int i = RecoveryCall::MAILS_PER_HOUR + 1; i < RecoveryCall::REQUESTS_PER_HOUR; ++i)
        ASSERT_EQ(recover("nobody@example.org"), "1");
    EXPECT_EQ(recover("nobody@example.org"), "HTTP 429");

    clock.advance(1h);
    // The last mailed password was never used, so it is void after an hour and the old one still
    // stands.
    EXPECT_FALSE(opens("anna", mailedPassword()));
    EXPECT_TRUE(opens("anna", "secret"));
}

TEST_F(RecoveryTest, OtherAccountsAreMailedWhileOneAccountsMailsWait)
{
    // Anna's mails wait, for ten seconds at most, until the test lets them go.
    useSendmail(R"(case "$3" in anna@*)
        touch "$0.held"
        for i in $(seq 1000); do [ -e "$0.go" ] && break; sleep 0.01; done
        [ -e "$0.go" ] || exit 75
    esac
    cat > /dev/null)");
    client->enter("bert");
    client->enter("cleo");
    QObject owner;
    QStringList annasAnswers;
    // Two mails for one account, so that the second has to wait behind the held one.
    for (int mail = 0; mail < 2; ++mail)
        client->sendLater({.url = FORGOT_URL.path, .fields = {{"email", "anna@example.org"}}},
                          &owner, [&](auto answer) { annasAnswers.append(answer.text()); });
    // The script creates this file when it starts on Anna's mail, so the others are asked for only
    // once hers is really held up.
    ASSERT_TRUE(eventually([&] { return QFile::exists(folder.filePath("send mail.held")); }));

    EXPECT_EQ(recover("bert@example.org"), "9");
    EXPECT_EQ(recover("cleo@example.org"), "9");
    EXPECT_TRUE(annasAnswers.isEmpty()) << qPrintable(annasAnswers.join(' '));
    // Creating this file ends the script's wait. Without it the script would give up with code 75,
    // and the answer would not be 9.
    QFile(folder.filePath("send mail.go")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(eventually([&] { return annasAnswers.size() == 2; }));
    EXPECT_EQ(annasAnswers, QStringList({"9", "9"}));
}

TEST_F(RecoveryTest, AMailThatWasNotSentIsAnError)
{
    // A mail program that ends with an error gives 500, while a server with no mail program set
    // gives 503.
    useSendmail("exit 75");
    EXPECT_EQ(recover(), "HTTP 500");
    serve({});
    EXPECT_EQ(recover(), "HTTP 503");
}
