/*
 * Checks the web client against a small HTTPS server in the same process. The server records each
 * complete request and sends back a fixed response that the tests can change. Client and server
 * both depend on the event loop, so fetch() keeps it running until an outcome is there: the
 * reply's text, or the status and description of a failure. Time limits run on the test's clock,
 * while the network traffic is real.
 */
#include "platform/NetworkWeb.h"
#include "support/Certificate.h"
#include "support/Support.h"

#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryFile>

using testing::HasSubstr;

namespace {

/// Answers each request with `response`, or never when that is empty.
class HttpsPeer {
public:
    HttpsPeer()
    {
        QFile key(certificate.keyPath());
        key.open(QIODevice::ReadOnly);
        QSslConfiguration tls;
        // The server shows the certificate that the trusting client is given, so a handshake can
        // succeed without any authority outside the test.
        tls.setLocalCertificate(QSslCertificate::fromPath(certificate.path()).value(0));
        tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        // No port is named, so the system picks a free one, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(socket); });
        });
    }

    QString url(const char* host = "localhost") const
    {
        return QString("https://%1:%2/path").arg(host).arg(m_server.serverPort());
    }

    Certificate certificate;
    QByteArray response = "HTTP/1.1 200 OK\r\nSet-Cookie: session=7; Path=/\r\n\r\nготово";
    std::vector<std::string> requests;

private:
    void read(QTcpSocket* socket)
    {
        // Peeking leaves the bytes in the socket, so a request that comes in pieces is looked at
        // from its start each time more data arrives.
        const QByteArray text = socket->peek(1 << 20);
        const qsizetype head = text.indexOf("\r\n\r\n");
        // A request without this header gives 0 and is complete at the blank line. With the header
        // end at 100 and a length of 40, 144 bytes are needed.
        const int length =
            QRegularExpression("Content-Length: (\\d+)").match(text).captured(1).toInt();
        if (head < 0 || text.size() < head + 4 + length)
            return;
        requests.push_back(socket->readAll().toStdString());
        if (!response.isEmpty()) {
            // The responses carry no length, so closing the connection is what marks the end of
            // the body.
            socket->write(response);
            socket->disconnectFromHost();
        }
    }

    QSslServer m_server;
};

class RealWeb : public PlatformTest {
protected:
    void start(Web& through, const WebRequest& request)
    {
        // An old outcome would end the wait in fetch() at once. For the same reason an empty reply
        // cannot be told from none.
        outcome.clear();
        through.send(
            request, &run, [this](const WebReply& reply) { outcome = reply.text(); },
            [this](const WebFailure& failure) {
                outcome = QString("%1 %2").arg(failure.status).arg(failure.description);
            });
    }

    QString fetch(Web& through, const WebRequest& request)
    {
        start(through, request);
        EXPECT_TRUE(eventually([this] { return !outcome.isEmpty(); }));
        return outcome;
    }

    // The peer must come before the client, whose initialiser reads the path of the peer's
    // certificate.
    HttpsPeer peer;
    NetworkWeb trusting{peer.certificate.path()};
    QString outcome;
};

TEST_F(RealWeb, FieldsArriveUnchangedAndCookiesAreKept)
{
    const FormFields fields{{"password", "a+b %41&é"}, {"empty", ""}};
    // The plus sign must become %2B, as a bare one can be read as a space in a form. The é takes
    // two bytes, C3 and A9.
    const std::string encoded = "password=a%2Bb%20%2541%26%C3%A9&empty=";

    EXPECT_EQ(
        fetch(trusting, {WebRequest::Method::Get, peer.url() + '/' + Web::encode("a/b?"), fields}),
        "готово");
    EXPECT_EQ(fetch(trusting, {.url = peer.url(), .fields = fields}), "готово");
    ASSERT_EQ(peer.requests.size(), 2U);
    EXPECT_THAT(peer.requests[0], testing::StartsWith("GET /path/a%2Fb%3F?" + encoded + " HTTP"));
    // Without a named method the fields travel in the body, after the blank line, instead of in
    // the address.
    EXPECT_THAT(peer.requests[1], testing::EndsWith("\r\n\r\n" + encoded));
    EXPECT_THAT(peer.requests[1], HasSubstr("Cookie: session=7"));
}

TEST_F(RealWeb, AReplyThatNobodyHearsDoesNotReplaceTheSession)
{
    fetch(trusting, {.url = peer.url()});
    // The second reply offers a new session, but its owner is gone by then. The third request must
    // still carry the first session.
    peer.response.replace("session=7", "session=8");
    auto gone = std::make_unique<QObject>();
    trusting.send({.url = peer.url(), .showsBusy = true}, gone.get());
    gone.reset();
    ASSERT_TRUE(eventually([this] { return trusting.running() == 0; }));

    fetch(trusting, {.url = peer.url()});
    EXPECT_THAT(peer.requests.at(2), HasSubstr("Cookie: session=7"));
}

TEST_F(RealWeb, UploadsAFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // These first two bytes are not valid UTF-8, so treating the file as text on the way would
    // damage them.
    file.write("\xff\xd8picture");
    file.flush();
    EXPECT_EQ(fetch(trusting, {.url = peer.url(), .upload = file.fileName()}), "готово");
    EXPECT_THAT(peer.requests.at(0), HasSubstr("multipart/form-data"));
    EXPECT_THAT(peer.requests.at(0), HasSubstr("\r\n\r\n\xff\xd8picture\r\n--"));
    EXPECT_EQ(fetch(trusting, {.url = peer.url(), .upload = "/no/such/file"}),
              "0 InvalidRequestError");
}

TEST_F(RealWeb, SpeaksOnlyToAPeerThatProvesItsName)
{
    // This client was not given the test's certificate, so it refuses the peer. The next check
    // trusts the certificate but uses an address that it does not cover.
    NetworkWeb wary;
    EXPECT_EQ(fetch(wary, {.url = peer.url()}), "0 SslHandshakeFailedError");
    EXPECT_EQ(fetch(trusting, {.url = peer.url("127.0.0.1")}), "0 SslHandshakeFailedError");
    // The key file does exist, so the refusal is due to the kind of address.
    EXPECT_EQ(fetch(trusting, {WebRequest::Method::Get, "file://" + peer.certificate.keyPath()}),
              "0 InvalidRequestError");
    EXPECT_TRUE(peer.requests.empty());
}

TEST_F(RealWeb, FailsForAnErrorStatusAndForAnOversizedReply)
{
    peer.response = "HTTP/1.1 404 Not Found\r\n\r\nno";
    EXPECT_EQ(fetch(trusting, {.url = peer.url()}), "404 ContentNotFoundError");

    // The limit itself is allowed: a body of exactly this size arrives whole, and one more byte
    // makes it fail.
    const QByteArray largest(NetworkWeb::MAX_REPLY_BYTES, 'x');
    peer.response = "HTTP/1.1 200 OK\r\n\r\n" + largest;
    EXPECT_EQ(fetch(trusting, {.url = peer.url()}).size(), largest.size());
    peer.response += 'x';
    EXPECT_EQ(fetch(trusting, {.url = peer.url()}), "0 ReplyTooLargeError");
}

TEST_F(RealWeb, GivesUpOnASilentPeerAndCountsWhatRuns)
{
    peer.response.clear();
    auto gone = std::make_unique<QObject>();
    // A request whose owner has gone still counts as running until it times out, but its failure
    // handler must not be called.
    trusting.send({.url = peer.url(), .showsBusy = true}, gone.get(), {}, [](auto) { FAIL(); });
    gone.reset();
    start(trusting, {.url = peer.url(), .showsBusy = true});
    // Both requests must have reached the peer before the clock moves, so that the limit is tested
    // on a silent peer and not on a slow connection.
    ASSERT_TRUE(eventually([&] { return peer.requests.size() == 2; }));

    clock.advance(NetworkWeb::TIME_LIMIT - 1ms);
    EXPECT_EQ(trusting.running(), 2);
    clock.advance(1ms);
    EXPECT_EQ(outcome, "0 TimeoutError");
    EXPECT_EQ(trusting.running(), 0);
}

} // namespace
