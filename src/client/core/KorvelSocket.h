#pragma once

#include "client/core/Frame.h"
#include "client/core/IConnection.h"
#include "platform/Timer.h"

class QTcpSocket;

/// The connection to the game server. It pings to find out when the line has died, and reconnects
/// without limit until it is closed.
///
/// "connect" tells that the very first attempt succeeded, "reconnect" that any later one did, and
/// "close" that an established connection dropped. Failed attempts are not told.
class KorvelSocket : public IConnection {
    Q_OBJECT

public:
    static constexpr Milliseconds heartBeatInterval = 5s;
    static constexpr Milliseconds reconnectionDelayMax = 2s;
    static constexpr Milliseconds attemptTimeLimit = 10s;

    /// A longer frame counts as a drop. So does more than this waiting for its `timeout`.
    static constexpr qsizetype maxFrameBytes = 1024 * 1024;

    /// `domain` is "host:port". Listeners added right afterwards miss nothing.
    explicit KorvelSocket(QString domain);
    ~KorvelSocket() override;

    void emit(const QString& name, const QJsonObject& message = {}) override;
    void close() final;
    bool connected() const override { return m_state == State::Connected; }

private:
    enum class State { FirstAttempt, Connected, Waiting, Retrying, Closed };

    void initSocket(State attempt);
    void releaseSocket();
    void onConnect();
    void onKeepalive();
    void onSocketClose();
    void reconnect();
    void onDataReceived();
    void onMessageReceived(const QByteArray& text);
    void dispatchLater(const ConnectionEvent& event, Milliseconds delay, qsizetype bytes);
    void announce(const QString& type);

    QString m_initParams;
    State m_state = State::FirstAttempt;
    QTcpSocket* m_socket = nullptr;
    FrameSplitter m_frames{maxFrameBytes};

    Timer m_attemptTimer;
    Timer m_keepaliveTimer;
    Timer m_pongTimer;
    Timers m_delayedFrames;
    qsizetype m_delayedBytes = 0;
};
