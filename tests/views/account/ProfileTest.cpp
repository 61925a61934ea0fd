/*
 * Plays the profile and statistics screens against scripted replies and checks what is sent, what
 * is shown and what is stored. The profile tests begin with a signed-in player in the shared
 * model, which has to be filled before a screen opens. Several of them hold a reply back, edit the
 * form or leave the screen meanwhile, and answer only then, to see which values count. The
 * statistics tests feed in JSON of varying quality and read the resulting rows, marks and
 * messages.
 */
#include "views/account/AccountTest.h"

#include <QFileInfo>

namespace {

class Profile : public AccountTest {
protected:
    Profile()
    {
        // Replaces the whole record; fields not named here get their defaults, which is why the
        // form below carries an age of 0.
        self() = {.nickname = "Anna", .password = "secret", .id = 42, .first_name = "Ann"};
        model().setLoggedUserID(42);
    }

    void changePassword(const QString& old, const QString& password, const QString& again)
    {
        type("oldPassword", old);
        type("password", password);
        type("password2", again);
        tap("changePassBtn");
    }

    // Looks for the folder around the uploaded file, not for the file itself.
    static bool folderExists(const ScriptedWeb::Call& call)
    {
        return QFileInfo::exists(QFileInfo(call.upload).path());
    }
};

TEST_F(Profile, SavesTheSexOnlyAsFarAsTheSwitchWasTouched)
{
    using enum SelfPlayerInfo::Gender;
    // Stored value, number of taps, value sent. An untouched switch sends what is stored, with "0"
    // for no choice; from there the first tap gives male and the second female.
    const std::tuple<SelfPlayerInfo::Gender, int, const char*> cases[] = {
        {NotChosen, 0, "0"}, {NotChosen, 1, "male"}, {NotChosen, 2, "female"},
        {Male, 0, "male"},   {Male, 1, "female"},    {Female, 0, "female"},
    };
    for (const auto& [stored, taps, sent] : cases) {
        self().gender = stored;
        open(Screen::ProfileView);
        for (int i = 0; i < taps; ++i)
            tap("sexToggle");
        type("familyTI", "K");
        tap("saveBtn");
        EXPECT_EQ(
            lastForm(Config::INFO_EDIT_URL),
            QString("nickname=Anna&password=secret&age=0&gender=%1&first_name=Ann&last_name=K")
                .arg(sent));
        // Typed after the form has gone out. Once the failure is told, the field reads "K" again,
        // the value that was sent.
        type("familyTI", "not saved");
        fail(0, Config::INFO_EDIT_URL);
        EXPECT_EQ(takeAlert(), "|The operation failed. Please try again");
        EXPECT_EQ(textOf("familyTI"), "K");
    }
}

TEST_F(Profile, APasswordChangeKeepsWhatWasSent)
{
    // The name differs from the nickname "Anna" in case and the id is not 42, yet the new password
    // is stored further down: the remembered account is matched by name, whatever the case.
    settings.values = json("{'rememberMe':true, 'username':'anna', 'id':0}");
    open(Screen::ProfileView);
    const QString lines = "wrongOldPassword invalidPassword shortLongPassword";
    // One attempt that breaks all three rules: "guess" is not the current password, the two new
    // ones differ, and four characters are too few.
    changePassword("guess", "1234", "4321");
    EXPECT_EQ(shownOf(lines), lines);
    EXPECT_TRUE(sentTo(Config::PASSWORD_URL).isEmpty());

    changePassword("secret", "12345", "12345");
    EXPECT_EQ(lastForm(Config::PASSWORD_URL), "nickname=Anna&password=secret&newPassword=12345");
    EXPECT_FALSE(item("changePassBtn").isEnabled());
    fail(0, Config::PASSWORD_URL);
    EXPECT_EQ(takeAlert(), "|The operation failed. Please try again");
    // Success is exactly "1". Both " 1" and "01" would pass if the reply were read as a number.
    for (const char* refusal : {"0", " 1", "01"}) {
        tap("changePassBtn");
        reply(refusal, Config::PASSWORD_URL);
        EXPECT_EQ(takeAlert(), "|Password was NOT changed! Please try again");
    }
    EXPECT_EQ(secrets.secret, std::nullopt);

    // The fields have not been filled again since the failure, so a refusal must leave them as
    // they were.
    tap("changePassBtn");
    type("password", "edited meanwhile");
    reply("1", Config::PASSWORD_URL);
    EXPECT_EQ(takeAlert(), "|Password was changed!");
    EXPECT_EQ(textOf("oldPassword") + textOf("password") + textOf("password2"), "");
    // The password stored is the one sent, not the text typed while the reply was awaited.
    EXPECT_EQ(secrets.secret, "12345");

    // Another account is remembered, and the player does not wait for the reply.
    settings.setValue("username", "boris");
    // The old password is now "12345", so the success above has to have updated the model as well.
    changePassword("12345", "67890", "67890");
    open(Screen::InitView);
    reply("1", Config::PASSWORD_URL);
    // The reply still reaches the model after the screen has closed, while the keychain keeps its
    // entry because it belongs to another name.
    EXPECT_EQ(self().password, "67890");
    EXPECT_EQ(secrets.secret, "12345");
}

TEST_F(Profile, EveryUploadHasAFolderOfItsOwnForAsLongAsItRuns)
{
    camera.picture = "taken";
    photos.picture = "chosen";
    // Without the permission no upload begins.
    photos.grantsPermission = false;
    open(Screen::ProfileView);
    tap("chooseBtn");
    EXPECT_FALSE(shows("uploading"));

    photos.grantsPermission = true;
    tap("chooseBtn");
    tap("takeBtn");
    const auto uploads = sentTo(Config::UPLOAD_AVATAR_URL);
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads[0].url, Config::UPLOAD_AVATAR_URL.url() + "42");
    EXPECT_EQ(QFileInfo(uploads[0].upload).fileName(), "IMG202400950.jpg");

    // Answers the older of the two uploads. Its folder goes, while the other file stays readable
    // and the indicator stays on for the upload still running.
    fail(413, Config::UPLOAD_AVATAR_URL);
    advance(2s);
    EXPECT_FALSE(folderExists(uploads[0]));
    QFile second(uploads[1].upload);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "taken");
    EXPECT_TRUE(shows("uploading"));

    // Answered directly, without the settle() in reply(), so that the second measured below starts
    // here.
    web.reply("", Config::UPLOAD_AVATAR_URL.path);
    advance(999ms);
    EXPECT_FALSE(folderExists(uploads[1]) || shows("uploading"));
    // Still the request from opening the screen: the failed upload has caused no reload, and the
    // successful one does so only after a full second.
    EXPECT_EQ(sentTo(Config::AVATARS_URL).size(), 1);
    advance(1ms);
    const auto loads = sentTo(Config::AVATARS_URL);
    ASSERT_EQ(loads.size(), 2);
    EXPECT_TRUE(loads[1].url.contains("/user_42_thumb.jpg?t=0."));
    // The changing query makes the address new, so the picture is not taken from a cache under the
    // old one.
    EXPECT_NE(loads[0].url, loads[1].url);

    tap("takeBtn");
    open(Screen::InitView);
    const auto abandoned = sentTo(Config::UPLOAD_AVATAR_URL).last();
    // An upload outlives its screen, and its folder has to stay until the reply.
    EXPECT_TRUE(folderExists(abandoned));
    reply("", Config::UPLOAD_AVATAR_URL);
    EXPECT_FALSE(folderExists(abandoned));
}

class Statistics : public AccountTest {
protected:
    QString marks(const QString& name) const
    {
        QStringList pictures;
        for (const QQuickItem* mark : items(name))
            pictures.append(QFileInfo(mark->property("source").toString()).baseName());
        return pictures.join(' ');
    }
};

TEST_F(Statistics, ShowsTheViewedPlayersRecordAndLeadsToTheOthers)
{
    open(Screen::StatsView, {{"nickname", "anna"}});
    EXPECT_TRUE(shows("loadingStats"));
    // Of two entries for the same game the later one counts, and numbers may come as strings: '12'
    // games less 5 wins are 7 losses.
    reply(
        R"({'stats':[{'game_id':'quillory', 'num_games':1}, {'game_id':'quillory', 'num_games':'12',
                        'num_games_won':5, 'elo_points':1040, 'rank':3}, {'game_id':'other'}],
        'history':[{'date_start':'<b>today', 'participants':'anna,b/b?,Robot 2', 'duration':12,
                    'winners':'b/b?,anna', 'is_broken_game':0},
                   {'date_start':'then', 'participants':'bob, anna', 'duration':'0',
                    'winners':'annabel', 'is_broken_game':'0'}]})",
        Config::STATS_URL);
    EXPECT_EQ(textsIn("statSection"), "STATS - 12 games");
    EXPECT_EQ(textsIn("winsLbl") + textsIn("losesLbl") + textOf("eloLbl"),
              "Wins: 5Loses: 7ELO: 1040");
    EXPECT_EQ(items("litStar").size(), 3);
    // The viewed player is left out of the names. " anna" with its blank is another name and
    // stays, "<b>" is shown as plain text, and a duration of 0 becomes "< 1min.".
    EXPECT_EQ(textsIn("historyRow"), "<b>today|12min.|b/b?|Robot 2|then|< 1min.|bob| anna");
    // Winners are compared as whole names: "annabel" does not make a win for "anna".
    EXPECT_EQ(marks("winImg") + ", " + marks("endImg"), "YES NO, NO YES");

    tap("eloLbl");
    tap("callout/closeBtn");
    EXPECT_FALSE(shows("callout"));
    tap("rankView");
    // Escape closes only the callout; the steps below go on with the same screen.
    press(Qt::Key_Escape);
    EXPECT_FALSE(shows("callout"));

    // The second name is "Robot 2", which leads nowhere; the first opens that player's record,
    // with "/" and "?" escaped in the address.
    tap(*items("name")[1]);
    EXPECT_EQ(sentTo(Config::STATS_URL).size(), 1);
    tap(*items("name")[0]);
    settle();
    EXPECT_EQ(sentTo(Config::STATS_URL).last().url, Config::STATS_URL.url() + "b%2Fb%3F");
    EXPECT_FALSE(shows("historyRow"));
    tap("backBtn");
    EXPECT_EQ(screen(), "ProfileView");
}

TEST_F(Statistics, TheIndicatorStopsHoweverTheRequestEnds)
{
    // A null reply stands for a failed request. An entry for another game counts as no stats, an
    // empty history entry still makes a row, and a history that is not a list is passed over.
    const struct {
        const char* reply;
        const char* shown;
        const char* error = "";
    } cases[] = {
        {"{'stats':[{'game_id':'other'}], 'history':[{}]}", "noStats historyRow"},
        {"{'stats':[], 'history':7}", "noStats"},
        {"{'stats':{}}", "statsFailed", "The statistics reply has no list of stats"},
        {"<html>", "statsFailed", "The statistics reply is not JSON"},
        {nullptr, "statsFailed"},
    };
    for (const auto& each : cases) {
        open(Screen::StatsView, {{"nickname", "anna"}});
        if (each.reply)
            reply(each.reply, Config::STATS_URL);
        else
            fail(0, Config::STATS_URL);
        // "loadingStats" is among the names asked for but in none of the expected results, which
        // proves that the indicator has stopped.
        EXPECT_EQ(shownOf("loadingStats noStats statsFailed rankView historyRow"), each.shown);
        EXPECT_EQ(takeErrors(), each.error);
    }

    open(Screen::StatsView);
    EXPECT_EQ(takeErrors(), "nickname not passed to StatsView");
    // Without a nickname no request is left waiting.
    EXPECT_EQ(web.unanswered(), 0);
}

} // namespace
