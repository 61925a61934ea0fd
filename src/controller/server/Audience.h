#pragma once

#include "controller/server/ServerPlayer.h"

/// Whom the rules speak to: a screen and its robots, or one connection for each seat.
class Audience {
public:
    virtual ~Audience() = default;

    virtual void sendTo(const ServerPlayer& client, const QString& name,
                        const QJsonObject& data) = 0;
    virtual void sendToParticipants(const QString& name, const QJsonObject& data) = 0;
    virtual void sendToOtherParticipants(const QString& name, int clientID,
                                         const QJsonObject& data) = 0;

    /// Where the players share a device, it goes to that player now.
    virtual void passToPlayer(int /*playerID*/) {}

    /// The scores are final and "game_over" has been sent.
    virtual void gameFinished(int /*winnerID*/, bool /*isSurrender*/) {}
};
