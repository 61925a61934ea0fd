/*
 * Turns a few strings of tiles into the JSON of a saved game, so that a test can begin in the
 * middle of one. snapshotOf() fills a GameState from the Position and lets SavedGame write it.
 */
#pragma once

#include "controller/server/SavedGame.h"
#include "controller/server/SinglePlayerServer.h"
#include "support/Tiles.h"

/// An English game in which the first seat is on turn.
struct Position {
    QStringList hands{"CATSOX?", "DOGEEEE"};
    Letters board;
    QString bag = "NNNNNNNN";
    GameOptions options;
};

inline QJsonObject snapshotOf(const Position& position)
{
    GameState game{position.options};
    // The hands decide the number of seats, whatever `options` says: two hands make two players.
    game.options.numPlayers = static_cast<int>(position.hands.size());
    for (int seat = 0; seat < game.options.numPlayers; ++seat) {
        const int id = SinglePlayerServer::idOfSeat(seat, game.options.isPassToPlayer);
        game.players.push_back({id, QString("P%1").arg(seat), 0, tilesOf(position.hands[seat])});
        game.randomPlayersOrder.append(id);
    }
    game.bag = Bag(tilesOf(position.bag));
    game.matrix.submitWord(position.board);
    game.bonusMatrix.clearBonusses(position.board);
    game.numRounds = position.board.isEmpty() ? 0 : 1;
    return SavedGame::write(game);
}
