/*
 * Incoming bytes are cut into frames, parsed and emitted one by one while the current second's
 * allowance lasts, and outgoing frames gather in an outbox that a queued flush hands to the
 * system. Bad input, silence, a flood and a long backlog all end in close(), which does its work
 * once, emits closed() and leaves the deletion to the event loop.
 */
#include "services/game/Connection.h"

#include <sys/socket.h>

namespace {

constexpr qsizetype LARGEST_OUTBOX = 4096;

} // namespace

Connection::Connection(QTcpSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
{
    socket->setParent(this);
    // While read() pauses, unread bytes pile up only to this size, and then the sender has to
    // wait.
    socket->setReadBufferSize(LARGEST_FRAME);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Left alone, the system would hold megabytes for a client that does not read.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);

    connect(socket, &QTcpSocket::readyRead, this, &Connection::read);
    connect(socket, &QTcpSocket::disconnected, this, &Connection::close, Qt::QueuedConnection);
    m_silence.start(LONGEST_SILENCE, [this] { close(); });
}

void Connection::write(const QByteArray& encodedFrame)
{
    // Only the first frame in an empty outbox queues a flush, and those written before it runs go
    // along.
    if (m_outbox.isEmpty())
        QMetaObject::invokeMethod(this, &Connection::flush, Qt::QueuedConnection);
    m_outbox += encodedFrame;
    if (m_outbox.size() > LARGEST_OUTBOX)
        flush();
}

/// Goes past the socket's own buffer while it can: once used, that keeps 32 KB for good.
void Connection::flush()
{
    const QByteArray bytes = std::exchange(m_outbox, {});
    if (bytes.isEmpty() || m_socket->state() != QAbstractSocket::ConnectedState
        || m_socket->bytesToWrite() > LARGEST_BACKLOG)
        return;

    qsizetype sent = 0;
    // Straight to the system only while the socket holds nothing, or these bytes would overtake
    // older ones. An error counts as 0 sent, and if 1000 of 3000 bytes go out, the socket gets the
    // other 2000.
    if (m_socket->bytesToWrite() == 0) {
        const auto descriptor = static_cast<int>(m_socket->socketDescriptor());
        sent = std::max<qsizetype>(::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
    }
    // If that failed, the socket meets the same error and ends the connection.
    if (sent < bytes.size())
        m_socket->write(bytes.sliced(sent));
    if (m_socket->bytesToWrite() > LARGEST_BACKLOG)
        QMetaObject::invokeMethod(this, &Connection::close, Qt::QueuedConnection);
}

void Connection::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    m_pause.stop();
    m_silence.stop();
    flush();
    m_socket->abort();
    deleteLater();
    Q_EMIT closed();
}

void Connection::read()
{
    while (m_isOpen && hasAllowance()) {
        const std::optional<QByteArray> text = m_frames.next();
        if (m_frames.hasOverflowed())
            return close();
        if (!text) {
            if (m_socket->bytesAvailable() == 0)
                return;
            m_frames.append(m_socket->readAll());
            continue;
        }
        const std::optional<Frame> frame = Frame::parse(*text);
        if (!frame)
            return close();
        // Counted before the handler runs, which may add COSTLY_FRAME: at 21 units each, ten
        // costly frames use up the 200.
        ++m_spent;
        m_silence.start(LONGEST_SILENCE, [this] { close(); });
        Q_EMIT received(*frame);
    }
}

bool Connection::hasAllowance()
{
    const Milliseconds now = Clock::current().elapsed();
    if (now >= m_secondEnds) {
        m_secondsAtLimit = m_spent >= ALLOWANCE ? m_secondsAtLimit + 1 : 0;
        m_secondEnds = now + 1s;
        m_spent = 0;
    }
    // Reading resumes by timer, since bytes that have already arrived may bring no further
    // readyRead.
    if (m_secondsAtLimit >= FLOOD_SECONDS)
        close();
    else if (m_spent >= ALLOWANCE)
        m_pause.start(m_secondEnds - now, [this] { read(); });
    return m_isOpen && m_spent < ALLOWANCE;
}
