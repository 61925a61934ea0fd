#pragma once

#include "controller/server/GameState.h"
#include "controller/server/WordList.h"
#include "support/GameClient.h"

/// A client that follows its game from what the server tells it, and can find a move.
class OnlineBot : public GameClient {
public:
    using GameClient::GameClient;

    /// Submits a word, or passes if it finds none.
    void move(const WordList& words);

    /// The tiles of the word that it would play.
    Letters findWord(const WordList& words) const;
    void submit(const Letters& tiles);

    ServerPlayer self;
    Matrix board;
    bool isOnTurn = false;
    bool isGameOver = false;

protected:
    void onFrame(const Frame& frame) override;
    void follow(const Frame& frame);

private:
    QString m_lang;
    Letters m_submitted;
};
