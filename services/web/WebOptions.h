#pragma once

#include <QHostAddress>

struct WebOptions {
    QHostAddress address{QHostAddress::LocalHost};
    /// 0 takes a free port.
    quint16 port = 0;
    // Paths of PEM files.
    QString certificate;
    QString key;
    /// Empty when no mail can be sent.
    QString sendmail;
    int accountsPerHour = 20;
    bool trustSocialIds = false;
};
