#pragma once

#include "controller/server/Audience.h"
#include "controller/server/Move.h"
#include "platform/Timer.h"

/// Leads a game from the deal to its end. Each step changes the state before it tells anybody, so
/// that a listener always finds a whole position.
class TurnCycle {
public:
    /// `words` may be filled later: no turn opens until it is.
    TurnCycle(GameState& game, const WordList::Shared& words, Audience& audience);

    void start();
    /// Goes on from a restored position, which it first shows to `self` and tells everybody the
    /// counts of.
    void resume(const ServerPlayer& self);
    /// For good. A game whose last move has been made counts as over.
    void stop();
    bool isStopped() const { return m_isStopped; }

    /// A word, or a pass if it is empty. Ignored unless the player is on turn.
    void submit(ServerPlayer& player, const QJsonValue& word);
    /// Ends a game of two, which `winner` wins whatever the scores.
    void surrenderTo(const ServerPlayer& winner);

    /// Tells everybody how many tiles of each kind the bag holds now.
    void sendUpdateBagTilesCommand();

    /// Brings a player with an empty screen up to the present moment, and tells only that player.
    void sendPositionTo(const ServerPlayer& player);

private:
    void deal();
    void scheduleFirstTurn();
    void openTurn(bool isFirst);
    void handlePass(const ServerPlayer& player);
    void handleWords(ServerPlayer& player, const Move& move);
    int score(const Move& move);
    void proceedForward();
    void finishGame(const ServerPlayer* surrenderWinner = nullptr);
    void decreasePlayersPoints();

    void sendStatusCommand(const char* status);
    void sendUpdatePlayersPoints(int delay);
    void after(Milliseconds delay, std::function<void()> step);
    void onceWordsAreLoaded(Milliseconds delay, const std::function<void()>& step);

    GameState& m_game;
    const WordList::Shared& m_words;
    Audience& m_audience;

    /// A game only ever waits for one thing: its next step, or the end of the open turn.
    Timer m_timer;
    Milliseconds m_gameStarted = 0ms;
    /// The newest history row has not been announced yet.
    bool m_isShowingWord = false;
    bool m_isStopped = false;
};
