#pragma once

#include "client/core/Frame.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

/// A game server on loopback that says only what the test tells it to, to its latest client.
class FramePeer {
public:
    FramePeer();

    quint16 port() const { return m_port; }

    /// A peer that does not listen refuses connections. It keeps its port.
    void setListening(bool listening);

    bool hasClient() const;
    int connections() const { return m_connections; }
    void dropClient();

    void write(const QByteArray& bytes);
    void send(const QString& name, const QJsonObject& message = {});

    /// Waits for the oldest frame of that name that has not been taken yet.
    QJsonObject take(const QString& name);

    /// Frames not yet taken, oldest first.
    QList<Frame> received;
    /// For tests that move the clock far and do not care about the heartbeat.
    bool answersPings = false;

private:
    void accept();
    void read();

    QTcpServer m_server;
    quint16 m_port = 0;
    QPointer<QTcpSocket> m_client;
    FrameSplitter m_frames{1 << 20};
    int m_connections = 0;
};
