#pragma once

#include <QTcpServer>

/// Makes `server` listen, on a free port if `port` is 0, or throws a `ServiceError` that says why
/// it cannot.
void listenOn(QTcpServer& server, const QHostAddress& address, quint16 port);

/// What limits are counted by: an IPv4 address, or the IPv6 network that one subscriber is given.
QString originOf(const QHostAddress& peer);
