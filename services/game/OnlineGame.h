#pragma once

#include "controller/server/GameHost.h"
#include "services/game/Seat.h"
#include "services/game/Venue.h"

/// The game of an online table: the common rules with one connection for each seat, and what only
/// holds between strangers.
class OnlineGame : public QObject, public GameHost {
    Q_OBJECT

public:
    /// `seats` must stay as many as they are, and outlive the game.
    OnlineGame(const GameOptions& options, const Seats& seats, Venue& venue);

    void start();

    /// Fills the empty game screen of a player who has come back, or come late.
    void onJoined(const Seat& seat);
    void onLeft(const Seat& seat);

    void handleRequest(const Seat& seat, const QString& name, const QJsonObject& data);

Q_SIGNALS:
    void finished(int winnerID);
    void wordListFailed();

private:
    void sendTo(const ServerPlayer& client, const QString& name, const QJsonObject& data) override;
    void sendToParticipants(const QString& name, const QJsonObject& data) override;
    void sendToOtherParticipants(const QString& name, int clientID,
                                 const QJsonObject& data) override;
    void gameFinished(int winnerID, bool isSurrender) override;

    QJsonObject playersInfo() const;
    void sendPresenceTo(const Seat& seat);
    void chat(const Seat& seat, const QJsonValue& message);
    void sellExtra(const Seat& seat, const QString& name, int price);
    void claimVictory(const Seat& seat);

    const Seats& m_seats;
    Venue& m_venue;
};
