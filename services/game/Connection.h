#pragma once

#include "client/core/Frame.h"
#include "platform/Timer.h"

#include <QTcpSocket>

/// One client's socket, and the limits on what it may cost. It is dropped for a frame that is
/// garbage or too large, for a flood, for silence and for not reading.
class Connection : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype LARGEST_FRAME = 16 * 1024;
    static constexpr qint64 LARGEST_BACKLOG = 256 * 1024;
    /// A client pings every five seconds.
    static constexpr Milliseconds LONGEST_SILENCE = 60s;

    /// What a second's frames may cost. The rest wait for the next second.
    static constexpr int ALLOWANCE = 200;
    /// So many seconds in a row at the limit are a flood.
    static constexpr int FLOOD_SECONDS = 5;

    /// Takes the socket over. A connection deletes itself once it has closed.
    Connection(QTcpSocket* socket, QObject* parent);

    // Neither closes the connection before it returns.
    void send(const Frame& frame) { write(frame.encode()); }
    void write(const QByteArray& encodedFrame);

    /// Much of what was sent has not left yet.
    bool isCongested() const { return m_socket->bytesToWrite() > LARGEST_BACKLOG / 8; }

    /// What a frame that makes much work costs on top of the one unit that every frame costs.
    static constexpr int COSTLY_FRAME = ALLOWANCE / 10;

    /// Counts the frame that is being handled as one that makes much work.
    void chargeForCostlyFrame() { m_spent += COSTLY_FRAME; }

    /// Sends what the socket takes at once, and closes.
    void close();

Q_SIGNALS:
    void received(const Frame& frame);
    /// Emitted once, whichever side ended it.
    void closed();

private:
    void flush();
    void read();
    /// False when the frames have to wait.
    bool hasAllowance();

    QTcpSocket* m_socket;
    FrameSplitter m_frames{LARGEST_FRAME};
    /// The frames of one step, which leave as one packet.
    QByteArray m_outbox;
    bool m_isOpen = true;

    Milliseconds m_secondEnds = 0ms;
    int m_spent = 0;
    int m_secondsAtLimit = 0;
    Timer m_pause;
    Timer m_silence;
};
