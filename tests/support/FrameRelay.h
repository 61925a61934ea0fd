#pragma once

#include "client/core/Frame.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <list>

/// Stands on loopback between clients and a server, and passes each frame on, unless that
/// direction is held: then its frames wait, as on a line that stalls, and go on in order once it
/// is released. A connection that closes loses what waits in it.
class FrameRelay {
public:
    explicit FrameRelay(quint16 serverPort);
    ~FrameRelay();

    quint16 port() const { return m_listener.serverPort(); }

    void holdFromClient(bool hold);
    void holdFromServer(bool hold);
    /// Names of the frames that wait from the latest client, in-game ones by their own name.
    QStringList heldFromClient() const;
    int connections() const { return m_connections; }

private:
    struct Direction {
        QPointer<QTcpSocket> from;
        QPointer<QTcpSocket> to;
        const bool& isHeld;
        FrameSplitter frames{1 << 20};
        QList<QByteArray> held;

        void read();
        void release();
    };

    /// Kept, even once closed, for as long as the relay.
    struct Link {
        Direction fromClient;
        Direction fromServer;
    };

    void accept();
    void release();

    quint16 m_serverPort;
    QTcpServer m_listener;
    bool m_isClientHeld = false;
    bool m_isServerHeld = false;
    std::list<Link> m_links;
    int m_connections = 0;
};
