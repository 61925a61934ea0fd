#pragma once

#include "controller/server/GameHost.h"

/// Plays the robots' turns, with the same commands that a human's screen sends.
class RobotDriver {
public:
    RobotDriver(GameHost& host, GameState& game, const WordList::Shared& words);

    /// The turn of that robot has opened.
    void play(int id);
    void stop() { m_timer.stop(); }

private:
    void addLettersToRobot(ServerPlayer& robot);
    void move(const ServerPlayer& robot);
    void swapConsonants(const ServerPlayer& robot);

    GameHost& m_host;
    GameState& m_game;
    const WordList::Shared& m_words;
    Timer m_timer;
};
