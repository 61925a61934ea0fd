#pragma once

#include "commands/CommandReceiver.h"
#include "controller/server/GameHost.h"

/// A host whose players are all on this device: one human and robots, or humans who pass it round.
class SinglePlayerServer : public GameHost {
public:
    /// The human of a solo game, and the first one in pass-to-play.
    static constexpr int PLAYER_ID = 9;

    /// The humans' names by seat. A host reads them when it is made.
    static QStringList& playerNames();

    /// The id of a seat, counted from 0.
    static int idOfSeat(int seat, bool isPassToPlayer);

    /// Who holds the device. In pass-to-play nobody does before the game starts.
    const ServerPlayer* self() const { return getPlayerByID(m_selfID); }

    /// In pass-to-play, told the id of each player who is handed the device.
    std::function<void(int)> passClientHandler;

protected:
    /// `receiver` must outlive the host.
    SinglePlayerServer(const GameOptions& options, CommandReceiver& receiver);

    void sendPlayersInfo();
    virtual void handleCommandToRobot(int id, const QString& name) = 0;

    void sendTo(const ServerPlayer& client, const QString& name, const QJsonObject& data) override;
    void sendToParticipants(const QString& name, const QJsonObject& data) override;
    void sendToOtherParticipants(const QString& name, int clientID,
                                 const QJsonObject& data) override;
    void passToPlayer(int playerID) override;

private:
    CommandReceiver& m_sendManager;
    int m_selfID;
};
