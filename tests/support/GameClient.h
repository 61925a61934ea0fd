#pragma once

#include "client/core/Frame.h"
#include "services/store/Account.h"

#include <QTcpSocket>

class Store;

/// An account that has signed in.
struct SignedIn {
    AccountId id = 0;
    QString ticket;
};

/// Makes accounts without the slow passwords of the web API.
QList<SignedIn> signUp(Store& store, const QStringList& nicknames);

/// A bare client of the game server. To it an in-game command is a frame like any other.
class GameClient {
public:
    explicit GameClient(quint16 port);
    virtual ~GameClient() { socket.disconnect(); }

    void send(const QString& name, const QJsonObject& message = {});
    void announce(const QString& ticket) { send("new player", {{"externalID", ticket}}); }
    /// To the table of `roomID`.
    void sendGame(const QString& name, const QJsonObject& message = {});

    /// A "new table" request for an English game of two. `changes` replace keys at either level.
    static QJsonObject tableRequest(const QJsonObject& changes = {});

    /// Waits for the oldest frame of that name that has not been taken yet.
    QJsonObject take(const QString& name);
    /// Waits until the server has handled all that was sent. Then takes all frames that have come,
    /// and answers their names.
    QString drain();
    bool isClosed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    /// Of the table that was last created, or that started.
    int roomID = 0;
    /// Frames not yet taken, oldest first.
    QList<Frame> received;

protected:
    virtual void onFrame(const Frame& frame) { received.append(frame); }

private:
    void read();

    FrameSplitter m_frames{1 << 20};
};
