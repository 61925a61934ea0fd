#include "services/WebApiTest.h"

#include <QSslSocket>

#include <sys/resource.h>

namespace {

class HostileClientTest : public WebApiTest {
protected:
    std::unique_ptr<QSslSocket> open(const QByteArray& bytes)
    {
        auto socket = std::make_unique<QSslSocket>();
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->connectToHostEncrypted("127.0.0.1", api->port());
        socket->write(bytes);
        EXPECT_TRUE(eventually([&] { return socket->isEncrypted() || isClosed(*socket); }));
        return socket;
    }

    /// The whole answer to a request that no honest client would make.
    QByteArray ask(const QByteArray& line, const QByteArray& headers = "Host: localhost\r\n",
                   const QByteArray& body = {})
    {
        const auto socket =
            open(line + " HTTP/1.1\r\nConnection: close\r\n" + headers + "\r\n" + body);
        EXPECT_TRUE(eventually([&] { return isClosed(*socket); }));
        return socket->readAll();
    }

    static bool isClosed(const QTcpSocket& socket)
    {
        return socket.state() == QAbstractSocket::UnconnectedState;
    }
};

} // namespace

TEST_F(HostileClientTest, TricksAreRefused)
{
    client->enter("anna");
    const std::pair<QByteArray, QByteArray> tricks[] = {
        {"GET /avatars/../quillory.sqlite", "404"},
        {"GET /avatars/user_1_thumb.jpg/../../../etc/passwd", "404"},
        {"GET /avatars/user_2_thumb.jpg", "404"},
        {"GET /avatars/user_4294967297_thumb.jpg", "404"},
        {"GET /clients/quillory/rules/%2e%2e%2fframe.html", "404"},
        {"GET /clients/quillory/rules/RULES_XX.html", "404"},
        {"GET /Users/user/mobile/true/nickname/x'%20OR%20''='", "404"},
        {"GET /Users/user/mobile/true/nickname/a%25", "404"},
        {"GET /Games/quillorywordinfo/lang/en", "404"},
        {"GET /Users/mobilecoins?userID=1&charge=1", "405"},
        {"DELETE /Help/terms", "405"},
        {"GET /Auth/loginmobile?" + QByteArray(40'000, 'x'), "414"},
    };
    for (const auto& [line, status] : tricks)
        EXPECT_EQ(ask(line).mid(9, 3), status) << line.left(80).constData();

    EXPECT_EQ(ask("POST /Auth/mobileforgot", "Content-Length: 99999999999\r\n").mid(9, 3), "413");
    EXPECT_EQ(ask("POST /Auth/guestmobilelogin", "Transfer-Encoding: chunked\r\n",
                  "8000\r\n" + QByteArray(0x8000, 'x') + "\r\n0\r\n\r\n"),
              "");
    EXPECT_EQ(ask("POST /Help/gameerr",
                  "Content-Type: multipart/form-data; boundary=ab\r\nContent-Length: 12\r\n",
                  "--ab\r\n\r\n\xff--a")
                  .mid(9, 3),
              "400");
    EXPECT_EQ(client->charge(1, "1"), "19");
}

TEST_F(HostileClientTest, OtherPlayersAreOnlyEverSentToThisServer)
{
    client->enter("anna");
    const std::pair<QByteArray, QString> hosts[] = {
        {"LOCALHOST", root()},
        {"localhost:1", root()},
        {"localhost:8443", root()},
        {"evil.example", root()},
        {"localhost@evil.example", root()},
        {"localhost:1/a,b", root()},
        {"localhost:99999", root()},
    };
    for (const auto& [host, expected] : hosts) {
        const QByteArray answer =
            ask("GET /Auth/loginmobile?username=anna&password=secret", "Host: " + host + "\r\n");
        EXPECT_TRUE(answer.contains("; Secure; HttpOnly"));
        const QString ticket =
            json(answer.mid(answer.indexOf('{'))).value("external_id").toString();
        EXPECT_EQ(store.identify(ticket).value().avatar, expected + "/avatars/user_1_thumb.jpg");
    }
}

TEST_F(HostileClientTest, IdleAndSlowConnectionsMakeWayForAnHonestOne)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const auto slow = open("POST /Help HTTP/1.1\r\nContent-Length: 100\r\n\r\nmsg=");
    std::list<QTcpSocket> idle(2 * ConnectionBudget::MOST_CONNECTIONS + 100);
    for (QTcpSocket& socket : idle) {
        socket.connectToHost(QHostAddress::LocalHost, api->port());
        ASSERT_TRUE(socket.waitForConnected());
    }
    idle.back().write("this is not TLS\r\n\r\n");

    EXPECT_EQ(client->charge(client->enter("anna"), "1"), "19");
    // The newest are still there, so it was not their timing out that made room.
    EXPECT_FALSE(isClosed(*std::prev(idle.end(), 2)));
    EXPECT_TRUE(eventually(
        [&] { return isClosed(*slow) && isClosed(idle.front()) && isClosed(idle.back()); }));
}

TEST_F(HostileClientTest, UnfinishedBodiesCannotFillTheMemory)
{
    const QByteArray start = "POST /Users/upload-picture/userID/1 HTTP/1.1\r\n"
                             "Content-Length: 16000000\r\n\r\n"
                             + QByteArray(15'000'000, 'x');
    std::vector<std::unique_ptr<QSslSocket>> uploads;
    for (int i = 0; i < 4; ++i)
        uploads.push_back(open(start));
    EXPECT_TRUE(eventually([&] { return isClosed(*uploads.front()); }, 25s));
    EXPECT_FALSE(isClosed(*uploads.back()));
}

TEST_F(HostileClientTest, StoppingInTheMiddleOfRequestsIsClean)
{
    std::vector<std::unique_ptr<QSslSocket>> guests;
    for (int i = 0; i < 16; ++i)
        guests.push_back(open("POST /Auth/guestmobilelogin HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    guests.back()->abort();
    ASSERT_TRUE(eventually([&] { return guests.front()->bytesAvailable() > 0; }));
    serve({});
    EXPECT_EQ(client->enrol("anna"), "9");
}
