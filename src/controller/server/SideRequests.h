#pragma once

#include "controller/server/Audience.h"
#include "controller/server/GameState.h"
#include "controller/server/WordList.h"

class TurnCycle;

/// Answers what a player may ask for around a move. A refused request changes nothing.
class SideRequests {
public:
    SideRequests(GameState& game, const WordList::Shared& words, Audience& audience,
                 TurnCycle& turns);

    /// Ignores a name that it does not know.
    void handle(ServerPlayer& player, const QString& name, const QJsonObject& request);

    /// Hands the offered tile back, without looking at the game.
    void refuseSwap(const ServerPlayer& player, const QJsonObject& request, int errorCode);

private:
    void draw(ServerPlayer& player, const QJsonObject& request);
    void swap(ServerPlayer& player, const QJsonObject& request);
    int replaceJoker(ServerPlayer& player, const QJsonObject& request);
    QStringList searchDictionary(const QString& searchString) const;
    QJsonObject hands() const;

    GameState& m_game;
    const WordList::Shared& m_words;
    Audience& m_audience;
    TurnCycle& m_turns;
};
