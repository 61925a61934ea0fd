#pragma once

#include "controller/server/SideRequests.h"
#include "controller/server/TurnCycle.h"

/// One game by the rules, wherever its players are. A subclass delivers what the rules say.
/// Every command is untrusted, and all waiting work dies with the host.
class GameHost : protected Audience {
public:
    GameHost(const GameOptions& options, std::vector<ServerPlayer> players);

    const GameState& state() const { return m_game; }
    const ServerPlayer* getPlayerByID(int id) const { return m_game.getPlayerByID(id); }
    bool gameEnded() const { return m_game.phase == GameState::Phase::Over; }

    /// Answers before it returns. Ignores unknown names, strangers, and everything after `leave`.
    virtual void handleCommand(const ServerPlayer* client, const QString& name,
                               const QJsonObject& data);

    /// Stops the game for good. If its last move has been made, it has ended.
    virtual void leave() { m_turns.stop(); }

protected:
    GameState m_game;
    /// The game waits until this is set.
    WordList::Shared m_words;
    TurnCycle m_turns{m_game, m_words, *this};
    SideRequests m_sideRequests{m_game, m_words, *this, m_turns};

private:
    Q_DISABLE_COPY_MOVE(GameHost)
};
