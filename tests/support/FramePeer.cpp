/*
 * Plays a game server to one client at a time: it accepts, splits the bytes into frames and keeps
 * them in `received` until take() asks for them. write(), send() and dropClient() wait for a
 * client first, so a test may call them before the connection is there. A wait that runs out fails
 * the test.
 */
#include "support/FramePeer.h"

#include "support/Support.h"

#include <algorithm>

FramePeer::FramePeer()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    setListening(true);
}

void FramePeer::setListening(bool listening)
{
    if (!listening)
        return m_server.close();
    // The port is 0 the first time, so the system picks one. Later calls ask for that same port,
    // where clients still look for the peer.
    ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost, m_port));
    m_port = m_server.serverPort();
}

bool FramePeer::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

void FramePeer::dropClient()
{
    ASSERT_TRUE(eventually([this] { return hasClient(); }));
    m_client->disconnectFromHost();
}

void FramePeer::write(const QByteArray& bytes)
{
    ASSERT_TRUE(eventually([this] { return hasClient(); }));
    m_client->write(bytes);
    m_client->flush();
}

void FramePeer::send(const QString& name, const QJsonObject& message)
{
    write(Frame{name, message}.encode());
}

QJsonObject FramePeer::take(const QString& name)
{
    const auto find = [&] { return std::ranges::find(received, name, &Frame::name); };
    if (!eventually([&] { return find() != received.end(); })) {
        ADD_FAILURE() << "no frame named " << qPrintable(name);
        return {};
    }
    // Searched anew, as the frames that came during the wait have changed the list.
    const auto frame = find();
    return received.takeAt(frame - received.begin()).message;
}

void FramePeer::accept()
{
    // The latest client replaces the one before, and the new splitter below drops any half frame
    // which that one left.
    delete m_client;
    m_client = m_server.nextPendingConnection();
    m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_frames = FrameSplitter(1 << 20);
    ++m_connections;
    QObject::connect(m_client, &QTcpSocket::readyRead, [this] { read(); });
}

void FramePeer::read()
{
    m_frames.append(m_client->readAll());
    while (const auto text = m_frames.next()) {
        const auto frame = Frame::parse(*text);
        ASSERT_TRUE(frame) << "the client sent " << text->constData();
        if (answersPings && frame->name == "ping")
            m_client->write(Frame{"pong", {}}.encode());
        else
            received.append(*frame);
    }
}
