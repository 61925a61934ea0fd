#include "services/WebClient.h"
#include "services/store/Store.h"
#include "support/ServicesProcess.h"
#include "support/Support.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

using ProgramTest = PlatformTest;

namespace {

/// Every file below the folder, by its relative path.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         found.hasNext();)
        files.append(QDir(folder).relativeFilePath(found.next()));
    files.sort();
    return files;
}

bool isPrivate(const QString& path)
{
    constexpr auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFile::exists(path) && !(QFile::permissions(path) & others);
}

/// The passwords of the mails in a mailbox file, the newest last.
QStringList mailedPasswords(const QString& mailbox)
{
    QFile file(mailbox);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(mailbox);
    QStringList passwords;
    for (const auto& found : QRegularExpression(R"(\n {4}(\w+)\n)").globalMatch(file.readAll()))
        passwords.append(found.captured(1));
    return passwords;
}

QString newestPassword(const QString& mailbox)
{
    return mailedPasswords(mailbox).value(mailedPasswords(mailbox).size() - 1);
}

/// A copy of this machine's mailer in a project of its own, since it delivers into the project
/// that it is part of. The mails land in `mailFolder()`.
class MailerCopy {
public:
    MailerCopy()
    {
        EXPECT_TRUE(QDir(m_project.path()).mkdir("tools") && QFile::copy(MAILER, program()));
    }

    QString program() const { return m_project.filePath("tools/mailbox.py"); }
    QString mailFolder() const { return m_project.filePath(".services/mail"); }
    QString project() const { return m_project.path(); }

    /// One that, as a real mail system, takes a varying while to return once it has stored a mail.
    QString lateProgram() const
    {
        const QString path = m_project.filePath("tools/late-mailer");
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "\"$(dirname \"$0\")/mailbox.py\" \"$@\" || exit\n"
                     "sleep \"$(shuf -i 0-300 -n 1)e-3\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }

private:
    QTemporaryDir m_project;
};

} // namespace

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

TEST_F(ProgramTest, TheMailerOfThisMachineKeepsEachPlayersMailInAFileOfTheirOwn)
{
    const MailerCopy mailer;
    const QString mail = mailer.mailFolder();
    ServicesProcess services({"--sendmail", mailer.program()});
    ASSERT_TRUE(services.start()) << qPrintable(services.log());

    WebClient client(services.webRoot(), services.certificate());
    const auto recover = [&](const QString& email) {
        return client.post(Config::FORGOT_URL.path, {{"email", email}}).text();
    };
    const auto opens = [&](const QString& name, const QString& password) {
        return client.signIn(name, password).json().contains("id");
    };
    ASSERT_EQ(client.enrol("anna", "secret", "Anna@example.org"), "9");
    ASSERT_EQ(client.enrol("bert", "secret", "../../bert/x@example.org"), "9");
    EXPECT_EQ(recover("nobody@example.org"), "1");
    ASSERT_EQ(recover("anna@example.org"), "9");
    ASSERT_EQ(recover("anna@example.org"), "9");
    ASSERT_EQ(recover("../../bert/x@example.org"), "9");

    EXPECT_EQ(filesBelow(mailer.project()),
              QStringList({".services/mail/%2E.%2F..%2Fbert%2Fx@example.org",
                           ".services/mail/anna@example.org", "tools/mailbox.py"}));
    EXPECT_TRUE(isPrivate(mail));
    const QString annasMailbox = mail + "/anna@example.org";
    EXPECT_TRUE(isPrivate(annasMailbox));
    QFile annasMail(annasMailbox);
    ASSERT_TRUE(annasMail.open(QIODevice::ReadOnly));
    const QByteArray mails = annasMail.readAll();
    EXPECT_EQ(mails.count("\nFrom "), 1);
    EXPECT_TRUE(mails.startsWith("From ") && mails.contains("\nTo: Anna@example.org\n"));
    const QString annasPassword = newestPassword(annasMailbox);
    EXPECT_TRUE(opens("anna", annasPassword));
    EXPECT_FALSE(services.hasWritten(annasPassword.toUtf8()));

    // A mail that cannot be delivered leaves the password of the earlier one.
    const QString bertsPassword = newestPassword(mail + "/%2E.%2F..%2Fbert%2Fx@example.org");
    ASSERT_TRUE(QDir(mail).removeRecursively() && QFile(mail).open(QIODevice::WriteOnly));
    EXPECT_EQ(recover("../../bert/x@example.org"), "HTTP 500");
    EXPECT_TRUE(opens("bert", bertsPassword));
}

TEST_F(ProgramTest, ThePasswordThatWorksIsThatOfTheNewestMailHoweverRecoveriesMeet)
{
    const MailerCopy mailer;
    ServicesProcess services({"--sendmail", mailer.lateProgram()});
    ASSERT_TRUE(services.start()) << qPrintable(services.log());
    WebClient client(services.webRoot(), services.certificate());
    const QStringList players{"anna", "bert", "cleo", "dora", "emil"};
    for (const QString& name : players)
        ASSERT_EQ(client.enrol(name), "9");

    // Each player in turn asks twice at once, as a double tap on Send does. A round is as often
    // as one origin may ask within an hour, which a restart forgets.
    constexpr int ROUNDS = 4;
    QStringList failures;
    for (int round = 0; round < ROUNDS; ++round) {
        if (round > 0) {
            ASSERT_TRUE(services.stop() && services.start()) << qPrintable(services.log());
        }
        for (const QString& name : players) {
            const WebRequest recovery{.url = Config::FORGOT_URL.path,
                                      .fields = {{"email", name + "@example.org"}}};
            for (const WebClient::Answer& answer : client.sendTogether({recovery, recovery}))
                ASSERT_EQ(answer.text(), "9");
        }

        // The older mail's password first: a password that opens becomes the only one.
        QList<WebRequest> olderSignIns, newerSignIns;
        for (const QString& name : players) {
            const QStringList mailed =
                mailedPasswords(mailer.mailFolder() + '/' + name + "@example.org");
            ASSERT_EQ(mailed.size(), 2 * (round + 1)) << qPrintable(name);
            const auto signIn = [&](const QString& password) {
                return WebRequest{
                    WebRequest::Method::Get,
                    Config::LOGIN_URL.path,
                    {{"username", name}, {"password", password}, {"gameID", "quillory"}}};
            };
            olderSignIns.append(signIn(mailed[mailed.size() - 2]));
            newerSignIns.append(signIn(mailed.last()));
        }
        const auto opened = [&](const QList<WebRequest>& signIns) {
            QStringList names;
            for (const WebClient::Answer& answer : client.sendTogether(signIns)) {
                if (const QJsonObject account = answer.json(); account.contains("id"))
                    names.append(account["nickname"].toString());
            }
            return names;
        };
        const QStringList byOlder = opened(olderSignIns);
        const QStringList byNewer = opened(newerSignIns);
        for (const QString& name : players) {
            if (byOlder.contains(name) || !byNewer.contains(name))
                failures.append(QString("%1 in round %2").arg(name).arg(round));
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << ROUNDS * players.size()
                                    << " pairs: " << qPrintable(failures.join(", "));
}
