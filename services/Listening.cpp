#include "services/Listening.h"

#include "services/ServiceError.h"

void listenOn(QTcpServer& server, const QHostAddress& address, quint16 port)
{
    // After a restart all clients come back at once.
    server.setListenBacklogSize(4096);
    if (!server.listen(address, port)) {
        throw ServiceError(
            QString("Cannot listen on port %1 of %2: %3")
                .arg(QString::number(port), address.toString(), server.errorString()));
    }
}

QString originOf(const QHostAddress& peer)
{
    bool isVersion4 = false;
    const quint32 version4 = peer.toIPv4Address(&isVersion4);
    if (isVersion4)
        return QHostAddress(version4).toString();
    Q_IPV6ADDR network = peer.toIPv6Address();
    std::fill(network.c + 8, network.c + 16, 0);
    return QHostAddress(network).toString();
}
