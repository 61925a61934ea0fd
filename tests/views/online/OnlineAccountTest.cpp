#include "client/core/utils/UtilsAPI.h"
#include "platform/FileSettings.h"
#include "platform/desktop/KeychainSecretStore.h"
#include "services/WebClient.h"
#include "support/GameClient.h"
#include "support/ServicesProcess.h"
#include "views/controls/WebPicture.h"
#include "views/online/OnlineTest.h"

#include <QBuffer>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The services as a process, the settings in a file and the password in a real keyring, all below
/// the throw-away home that tests/with-keyring makes.
class OnlineAccount : public OnlineTest {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QUILLORY_TEST_KEYRING"))
            GTEST_SKIP() << "run it through tests/with-keyring";

        QFile sendmail(mailbox.filePath("sendmail"));
        ASSERT_TRUE(sendmail.open(QIODevice::WriteOnly));
        sendmail.write("#!/bin/sh\ncat > \"$0.out\"\n");
        sendmail.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        sendmail.close();

        ASSERT_TRUE(services.start()) << qPrintable(services.log());
        reach(services.webRoot(), services.certificate(), services.gamePort());
        file.emplace(home.filePath("settings.json"));
    }

    void TearDown() override { stop(); }

    /// Ends the run, so that only the settings file and the keyring are left of it.
    void restart(bool sendsCrashReports = false)
    {
        bool keyringIsIdle = false;
        keyring.read(&run, [&](const auto&) { keyringIsIdle = true; });
        ASSERT_TRUE(eventually([&] { return keyringIsIdle; }));
        stop();
        while (!run.children().isEmpty())
            delete run.children().constLast();
        file.emplace(home.filePath("settings.json"));
        start(sendsCrashReports);
    }

    QString mailedPassword() const
    {
        const QString mail = contentOf(mailbox.filePath("sendmail.out"));
        return QRegularExpression(R"(\n {4}(\w+)\n)").match(mail).captured(1);
    }

    bool showsRedAvatar()
    {
        const QColor middle = window().grabWindow().pixelColor(pointOf(item("plrAvatar")));
        return middle.red() > 240 && middle.green() < 20;
    }

    bool isKeptAnywhere(const QString& secret) const
    {
        for (const QByteArray& form : {secret.toUtf8(), Web::encode(secret).toUtf8()}) {
            if (services.hasWritten(form) || UtilsAPI::traceTexts().toUtf8().contains(form))
                return true;
            QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                if (contentOf(files.next()).contains(form))
                    return true;
            }
        }
        return false;
    }

    QTemporaryDir mailbox;
    QTemporaryDir home{qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath()) + "/game"};
    ServicesProcess services{{"--sendmail", mailbox.filePath("sendmail"), "--trust-social-ids"}};
    Installed<KeychainSecretStore> keyring;
    std::optional<Installed<FileSettings>> file;
};

TEST_F(OnlineAccount, APasswordsWholeLifeLeavesItNowhereInTheClear)
{
    const QString first = "a+b %41&é=1";
    const QString chosen = "chosen/later?";

    open(Screen::LoginLobbyView);
    registerAs("anna", first);
    follow("logoutBtn");
    signIn("anna", "a-bad-guess");
    EXPECT_EQ(awaitAlert(), "|Login error. Please try again");
    signIn("ANNA", first);
    awaitLobby();
    EXPECT_EQ(textOf("titleLabel"), "anna");

    restart();
    open(Screen::LoginLobbyView);
    awaitLobby();

    follow("logoutBtn");
    follow("forgotLink");
    type("email", "nobody@example.org");
    tap("sendBtn");
    awaitItem("nonexistingEmail");
    type("email", "anna@example.org");
    tap("sendBtn");
    awaitItem("successLabel");
    const QString mailed = mailedPassword();
    follow("loginBtn");
    awaitLobby(); // The remembered password holds until the mailed one is used.
    follow("logoutBtn");
    signIn("anna", mailed);
    awaitLobby();

    follow("plrAvatar");
    type("oldPassword", mailed);
    type("password", chosen);
    type("password2", chosen);
    tap("changePassBtn");
    EXPECT_EQ(awaitAlert(), "|Password was changed!");

    // With the services down, the failure's own words go into the log.
    ASSERT_TRUE(services.stop());
    restart(true);
    open(Screen::LoginLobbyView);
    EXPECT_EQ(awaitAlert(), "Error|Login error. Please try again (0)");
    ASSERT_TRUE(services.start());
    open(Screen::LoginLobbyView);
    awaitLobby();

    UncaughtErrors::report({"A made-up crash", "test"});
    ASSERT_TRUE(await([this] { return services.hasWritten("onLoginFailed"); }));
    EXPECT_FALSE(UtilsAPI::traceTexts().contains(model().selfPlayerInfo.external_id));
    for (const QString& password : {first, QString("a-bad-guess"), mailed, chosen})
        EXPECT_FALSE(isKeptAnywhere(password)) << qPrintable(password);
}

TEST_F(OnlineAccount, TheProfileAndItsPictureAreKept)
{
    QImage red(300, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    QBuffer png;
    red.save(&png, "png");
    photos.picture = png.data();

    open(Screen::LoginLobbyView);
    registerAs("anna", "secret");
    follow("plrAvatar");
    ASSERT_TRUE(
        await([this] { return item("plrAvatar").property("status") == WebPicture::Ready; }));
    EXPECT_FALSE(showsRedAvatar());
    tap("chooseBtn");
    ASSERT_TRUE(await([this] { return !shows("uploading"); }));
    advance(1s);
    EXPECT_TRUE(await([this] { return showsRedAvatar(); }));

    type("nameTI", "Анна & <b>");
    tap("sexToggle");
    tap("saveBtn");
    ASSERT_TRUE(await([this] { return !shows("busyIndicator"); }));

    restart();
    open(Screen::LoginLobbyView);
    awaitLobby();
    EXPECT_TRUE(await([this] { return showsRedAvatar(); }));
    follow("plrAvatar");
    EXPECT_EQ(textOf("nameTI") + '|' + textOf("sexToggle"), "Анна & <b>|Male");
}

TEST_F(OnlineAccount, GuestsGoogleAndAppleReachTheGameServer)
{
    const auto expectToBeAdmitted = [this] {
        awaitLobby();
        follow("showRoomsBtn");
        awaitItem("noRoomsVbox");
        follow("lobbyBtn");
    };
    const auto answerPrompt = [this](const QString& nickname) {
        awaitItem("inputText");
        type("inputText", nickname);
        tap("alertBtn");
    };
    google.supported = apple.supported = true;

    open(Screen::LoginLobbyView);
    tap("guestBtn");
    expectToBeAdmitted();
    EXPECT_TRUE(textOf("titleLabel").startsWith("Guest"));

    follow("logoutBtn");
    tap("googleBtn");
    Q_EMIT google.succeeded({"g-1", "anna@example.org", "Anna K"});
    answerPrompt("anna");
    expectToBeAdmitted();

    follow("logoutBtn");
    tap("appleBtn");
    Q_EMIT apple.succeeded({"a-1"});
    answerPrompt("anna");
    awaitItem("errText");
    answerPrompt("bert");
    expectToBeAdmitted();

    follow("logoutBtn");
    tap("googleBtn");
    Q_EMIT google.succeeded({"g-1"});
    expectToBeAdmitted();
    EXPECT_EQ(textOf("titleLabel"), "anna");
    EXPECT_TRUE(file->value("rememberMe").isUndefined());
}

TEST_F(OnlineAccount, ASecondDeviceTakesOver)
{
    open(Screen::LoginLobbyView);
    registerAs("anna", "secret");
    follow("newRoomBtn");
    tap("createBtn");
    awaitItem("tblName");

    WebClient otherWeb(services.webRoot(), services.certificate());
    GameClient other(services.gamePort());
    other.announce(otherWeb.signIn("anna").json().value("external_id").toString());
    EXPECT_EQ(awaitAlert(), "|Connection was overriden by another device");
    advance(10s);
    EXPECT_EQ(screen(), "LoginLobbyView");
    EXPECT_EQ(other.drain(), "") << "the first device must not take the account back by itself";
}

} // namespace
