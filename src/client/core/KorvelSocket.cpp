/*
 * Runs the connection as a cycle with one socket at a time: an attempt, a connected stretch with
 * heartbeats, and after a failure a wait and a new attempt. Socket errors, timeouts and oversized
 * input all end in onSocketClose, which releases the socket and schedules the next try. Received
 * bytes pass through the splitter and the parser to the listeners, at once or after the delay that
 * the frame asks for. Listeners may destroy this object, so code that goes on after a dispatch
 * checks a QPointer first.
 */
#include "client/core/KorvelSocket.h"

#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "platform/Dialer.h"
#include "platform/UncaughtErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

KorvelSocket::KorvelSocket(QString domain)
    : m_initParams(std::move(domain))
{
    initSocket(State::FirstAttempt);
}

KorvelSocket::~KorvelSocket()
{
    close();
}

void KorvelSocket::emit(const QString& name, const QJsonObject& message)
{
    // Game commands are traced by their inner name. Pings are left out, as they would fill the
    // trace.
    const QString traced = name == "game" ? message["name"].toString() : name;
    if (traced != "ping")
        UtilsAPI::traceText("Emitting:" + traced);
    if (connected())
        m_socket->write(Frame{name, message}.encode());
}

void KorvelSocket::close()
{
    // What was emitted just before, such as a farewell, still goes out.
    if (connected())
        m_socket->flush();
    m_state = State::Closed;
    releaseSocket();
}

void KorvelSocket::initSocket(State attempt)
{
    m_state = attempt;
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(64 * 1024);

    // Queued: a socket may fail inside the very call that starts or feeds it, and no listener
    // should run there. A notice can thus arrive after its socket was released.
    const auto whileCurrent = [this](void (KorvelSocket::*handler)()) {
        // The QPointer becomes null once the old socket is deleted, so a new socket at the same
        // address cannot be mistaken for it.
        return [this, handler, socket = QPointer(m_socket)] {
            if (socket && socket == m_socket)
                (this->*handler)();
        };
    };
    connect(m_socket, &QTcpSocket::connected, this, whileCurrent(&KorvelSocket::onConnect),
            Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::readyRead, this, whileCurrent(&KorvelSocket::onDataReceived),
            Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::errorOccurred, this, whileCurrent(&KorvelSocket::onSocketClose),
            Qt::QueuedConnection);

    m_attemptTimer.start(attemptTimeLimit, [this] { onSocketClose(); });
    // A port that is missing or does not fit 16 bits is read as 0.
    Dialer::current().dial(*m_socket, m_initParams.section(':', 0, 0),
                           m_initParams.section(':', 1, 1).toUShort());
}

void KorvelSocket::releaseSocket()
{
    m_attemptTimer.stop();
    m_keepaliveTimer.stop();
    m_pongTimer.stop();
    m_frames = FrameSplitter(maxFrameBytes);
    // m_socket is null from here on, so notices still in the queue fail the check made in
    // initSocket.
    if (QTcpSocket* socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void KorvelSocket::onConnect()
{
    const bool wasRetry = std::exchange(m_state, State::Connected) == State::Retrying;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_attemptTimer.stop();
    m_keepaliveTimer.repeat(heartBeatInterval, [this] { onKeepalive(); });
    announce(wasRetry ? ConnectionEvent::RECONNECT : ConnectionEvent::CONNECT);
}

void KorvelSocket::onKeepalive()
{
    // A ping sent at 5 s and still unanswered at 10 s ends the connection. A tick that finds the
    // pong outstanding leaves that deadline as it is.
    if (m_pongTimer.isActive())
        return;
    m_pongTimer.start(heartBeatInterval, [this] { onSocketClose(); });
    emit("ping");
}

void KorvelSocket::onSocketClose()
{
    const bool wasConnected = std::exchange(m_state, State::Waiting) == State::Connected;
    releaseSocket();

    const QPointer alive(this);
    if (wasConnected)
        announce(ConnectionEvent::CLOSE);
    // A listener to the "close" event may have called close, which sets Closed; no new attempt may
    // start then.
    if (alive && m_state == State::Waiting)
        reconnect();
}

void KorvelSocket::reconnect()
{
    UtilsAPI::traceText("will wait before reconnect attempt "
                        + QString::number(reconnectionDelayMax.count()));
    m_attemptTimer.start(reconnectionDelayMax, [this] {
        UtilsAPI::traceText("attemptign reconnect");
        initSocket(State::Retrying);
    });
}

void KorvelSocket::onDataReceived()
{
    m_frames.append(m_socket->readAll());

    // A listener that closes the connection empties the splitter, which ends the loop.
    const QPointer alive(this);
    while (const auto text = m_frames.next()) {
        onMessageReceived(*text);
        if (!alive)
            return;
    }
    if (m_frames.hasOverflowed())
        onSocketClose();
}

void KorvelSocket::onMessageReceived(const QByteArray& text)
{
    if (text.isEmpty())
        return UtilsAPI::traceText("invalid socket data:");
    const auto frame = Frame::parse(text);
    if (!frame)
        return;
    if (frame->name == "pong")
        return m_pongTimer.stop();

    const ConnectionEvent event{frame->name, frame->message};
    // The upper bound keeps the cast to int defined. Rounding up turns a timeout of 0.2 into 1 ms,
    // not 0.
    const double timeout =
        std::min<double>(Json::toNumber(event.data["timeout"]), std::numeric_limits<int>::max());
    if (timeout > 0)
        return dispatchLater(event, Milliseconds(static_cast<int>(std::ceil(timeout))),
                             text.size());
    try {
        dispatchEvent(event);
    } catch (...) {
        // A frame that its listener cannot digest is dropped like one that does not parse.
    }
}

void KorvelSocket::dispatchLater(const ConnectionEvent& event, Milliseconds delay, qsizetype bytes)
{
    // The size of the frame text stands for the memory it holds. With 600 KiB waiting, another 500
    // KiB would pass the 1024 KiB limit and drops the connection.
    if (m_delayedBytes + bytes > maxFrameBytes)
        return onSocketClose();
    m_delayedBytes += bytes;
    m_delayedFrames.after(delay, [this, event, bytes] {
        // Subtracted before the dispatch, because the listener may destroy this object.
        m_delayedBytes -= bytes;
        dispatchEvent(event);
    });
}

void KorvelSocket::announce(const QString& type)
{
    guarded("connection event", [&] { dispatchEvent({type, {}}); });
}
