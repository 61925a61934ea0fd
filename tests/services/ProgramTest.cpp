#include "services/WebClient.h"
#include "services/store/Store.h"
#include "support/ServicesProcess.h"
#include "support/Support.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

using ProgramTest = PlatformTest;

TEST_F(ProgramTest, EverythingSurvivesAKillAndNoSecretIsWritten)
{
    ServicesProcess services;
    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    QTcpSocket game;
    game.connectToHost(QHostAddress::LocalHost, services.gamePort());
    EXPECT_TRUE(game.waitForConnected());

    WebClient client(services.webRoot(), services.certificate());
    const int bert = client.enter("bert");
    ASSERT_EQ(client.enrol("anna", "correct_horse"), "9");
    EXPECT_EQ(client.signIn("anna", "wrong_donkey").text(), "1");
    const QJsonObject anna = client.signIn("anna", "correct_horse").json();
    const QString ticket = anna["external_id"].toString();
    Store(services.dataFolder())
        .record({clock.now(), 60s, {{anna["id"].toInt(), 1}, {bert, 9}}, bert});
    EXPECT_EQ(client.charge(anna["id"].toInt(), "2"), "18");

    services.kill();
    EXPECT_TRUE(services.hasWritten("$argon2id$"));
    for (const QString& secret : QStringList{"correct_horse", "wrong_donkey", "username=", ticket})
        EXPECT_FALSE(services.hasWritten(secret.toUtf8())) << qPrintable(secret);
    EXPECT_FALSE(QFile::permissions(services.dataFolder()) & (QFile::ReadGroup | QFile::ReadOther));

    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    EXPECT_EQ(client.charge(anna["id"].toInt(), "1"), "17");
    EXPECT_EQ(client.signIn("anna", "correct_horse").json().value("elo_points"), 984);
    EXPECT_TRUE(services.stop());
    EXPECT_EQ(Store(services.dataFolder()).identify(ticket).value().nickname, "anna");
}

TEST_F(ProgramTest, ExplainsWhyItCannotStart)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost));
    const QString busy = QString::number(occupant.serverPort());
    const Certificate other;
    const QTemporaryDir damaged;
    QFile::copy(other.path(), damaged.filePath("quillory.sqlite"));

    const std::pair<QStringList, QString> cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"stray"}, "Unexpected argument 'stray'"},
        {{"--data", ""}, "--data is required"},
        {{"--web-port", "65536"}, "--web-port takes a number"},
        {{"--accounts-per-hour", "many"}, "--accounts-per-hour takes a number"},
        {{"--listen", "everywhere"}, "--listen takes an IP address"},
        {{"--sendmail", other.path()}, "is not a program"},
        {{"--web-port", busy}, "Cannot listen on port " + busy},
        {{"--game-port", busy}, "Cannot listen on port " + busy},
        {{"--data", other.path()}, "it is not a folder"},
        {{"--data", damaged.path()}, "not a database"},
        {{"--key", "/nowhere"}, "Cannot read /nowhere"},
        {{"--cert", other.keyPath()}, "no PEM certificate"},
        {{"--key", other.keyPath()}, "unencrypted PEM key of"},
    };
    for (const auto& [options, explanation] : cases) {
        ServicesProcess services(options);
        ASSERT_FALSE(services.start()) << qPrintable(explanation);
        EXPECT_EQ(services.exitCode(), 1);
        EXPECT_THAT(services.log().toStdString(), testing::HasSubstr(explanation.toStdString()));
    }

    ServicesProcess help({"--help"});
    EXPECT_FALSE(help.start());
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.log().contains("--trust-social-ids"));
}
