#pragma once

#include "platform/Service.h"

#include <QTcpSocket>

/// Opens TCP connections. Tests override it to lead the game server's fixed port to a free one.
class Dialer : public Service<Dialer> {
public:
    virtual void dial(QTcpSocket& socket, const QString& host, quint16 port)
    {
        socket.connectToHost(host, port);
    }
};
