/*
 * Opens a connection of its own to the server for each client and copies frames between the two,
 * with one queue for each direction. Direction::read() queues whole frames, and
 * Direction::release() sends the queue once that direction is not held and the receiving socket is
 * connected. Signals from the sockets drive both, and changing a hold calls release() on every
 * link.
 */
#include "support/FrameRelay.h"

#include <gtest/gtest.h>

FrameRelay::FrameRelay(quint16 serverPort)
    : m_serverPort(serverPort)
{
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { accept(); });
    EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
}

FrameRelay::~FrameRelay()
{
    // The sockets still tell of their ends as they go, after the links.
    for (QTcpSocket* socket : m_listener.findChildren<QTcpSocket*>())
        socket->disconnect();
}

void FrameRelay::holdFromClient(bool hold)
{
    // Each Direction refers to this flag, so links that are already open follow it too. The
    // release() below sends what has waited, or does nothing while the hold is on.
    m_isClientHeld = hold;
    release();
}

void FrameRelay::holdFromServer(bool hold)
{
    m_isServerHeld = hold;
    release();
}

QStringList FrameRelay::heldFromClient() const
{
    QStringList names;
    if (m_links.empty())
        return names;
    for (const QByteArray& text : m_links.back().fromClient.held) {
        // read() put a zero byte after each text, and it is cut off again for parse().
        const std::optional<Frame> frame = Frame::parse(text.chopped(1));
        const QString inner = frame ? frame->message["name"].toString() : QString();
        names.append(!frame ? "?" : inner.isEmpty() ? frame->name : inner);
    }
    return names;
}

void FrameRelay::accept()
{
    QTcpSocket* client = m_listener.nextPendingConnection();
    // A child of the client's socket, so it is deleted along with it.
    auto* server = new QTcpSocket(client);
    ++m_connections;
    // The lambdas below keep references to this link. They stay valid because a std::list does not
    // move its elements when it grows.
    Link& link = m_links.emplace_back(Direction{client, server, m_isClientHeld},
                                      Direction{server, client, m_isServerHeld});

    QObject::connect(client, &QTcpSocket::readyRead, [&link] { link.fromClient.read(); });
    QObject::connect(server, &QTcpSocket::readyRead, [&link] { link.fromServer.read(); });
    // The client may send before the server's side is connected; its frames wait in the queue
    // until this signal.
    QObject::connect(server, &QTcpSocket::connected, [&link] { link.fromClient.release(); });
    // Each end follows the other one down.
    QObject::connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    QObject::connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::abort);
    server->connectToHost(QHostAddress::LocalHost, m_serverPort);
}

void FrameRelay::release()
{
    for (Link& link : m_links) {
        link.fromClient.release();
        link.fromServer.release();
    }
}

void FrameRelay::Direction::read()
{
    frames.append(from->readAll());
    while (const std::optional<QByteArray> text = frames.next())
        held.append(*text + '\0');
    release();
}

void FrameRelay::Direction::release()
{
    if (isHeld || !to || to->state() != QAbstractSocket::ConnectedState)
        return;
    for (const QByteArray& frame : std::exchange(held, {}))
        to->write(frame);
    to->flush();
}
