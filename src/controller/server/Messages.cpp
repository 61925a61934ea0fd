/*
 * Turns game state into the JSON objects and arrays that go out to players. The functions only
 * read the game and send nothing; the caller picks the command and may add fields, as
 * SideRequests::draw does with the error code. Tiles pass through Payloads, while turnOrder and
 * column are also used to write saved games, so a change to their layout changes the saved format
 * too.
 */
#include "controller/server/Messages.h"

#include "commands/Payloads.h"

namespace {

// An empty square becomes null instead of being left out, so a tile's place in the array still
// tells its square.
QJsonValue square(const std::optional<LetterVO>& tile)
{
    return tile ? QJsonValue(Payloads::boardLetter(*tile)) : QJsonValue();
}

} // namespace

namespace Messages {

QJsonObject start(const GameState& game)
{
    const GameOptions& options = game.options;
    return {{"lang", options.lang},
            {"boardType", options.boardType},
            {"places", turnOrder(game)},
            {"timeToThink", options.timeToThink},
            {"tilesReplacementEnabled", options.tilesReplacementEnabled},
            {"jokerReplacementEnabled", true},
            {"dictionaryUseEnabled", options.dictionaryUseEnabled},
            {"autoWithdraw", options.autoWithdraw()},
            {"vowelConsonantBagsEnabled", options.vowelConsonantBagsEnabled},
            {"numTiles", options.numTiles}};
}

QJsonObject lettersList(const GameState& game)
{
    return {{"letters", Payloads::handLetters(game.letterSet().alphabet())}};
}

QJsonObject deal(const ServerPlayer& player)
{
    // This is the whole hand, not just the tiles that were added.
    return {{"playerID", player.id}, {"letters", Payloads::handLetters(player.currentLetters)}};
}

QJsonObject drawnLetter(const LetterVO& tile)
{
    return {{"isVowel", tile.isVowel},
            {"letterCharacter", tile.character},
            {"letterPoints", tile.points}};
}

QJsonObject bagTiles(const GameState& game)
{
    return {{"bagAllTiles", game.bag.getNumLetters()},
            {"bagVowelTiles", game.bag.getNumLetters(Bag::Kind::Vowel)},
            {"bagConsonantTiles", game.bag.getNumLetters(Bag::Kind::Consonant)}};
}

QJsonObject playersPoints(const GameState& game, int delay)
{
    // The two arrays run in parallel: the points at an index belong to the ID at the same index.
    QJsonArray ids;
    QJsonArray points;
    for (const ServerPlayer& player : game.players) {
        ids.append(player.id);
        points.append(player.points);
    }
    return {{"playerIDs", ids}, {"playerPoints", points}, {"timeout", delay}};
}

QJsonObject history(int playerID, const HistoryVO& row)
{
    return {{"playerID", playerID},
            {"wordString", row.word},
            {"wordPoints", row.scores},
            {"totalPoints", row.totalScores}};
}

QJsonObject boardReset(const GameState& game, const ServerPlayer& player)
{
    // The game keeps its history oldest first, and prepending turns it round: rows 1, 2, 3 go out
    // as 3, 2, 1. SavedGame::write keeps the stored order instead.
    QJsonArray newestFirst;
    for (const HistoryVO& row : game.history)
        newestFirst.prepend(Payloads::historyRow(row));
    // One flat list rather than a list of columns: the square (2, 3) is entry 15 * 2 + 3 = 33.
    QJsonArray squares;
    for (const std::optional<LetterVO>& tile : game.matrix.getAllLetters())
        squares.append(square(tile));
    return {{"errorCode", 0},
            {"myLetters", Payloads::handLetters(player.currentLetters)},
            {"historyWords", newestFirst},
            {"boardLetters", squares}};
}

QJsonArray turnOrder(const GameState& game)
{
    QJsonArray ids;
    for (const int id : game.randomPlayersOrder)
        ids.append(id);
    return ids;
}

// x must be a valid column, as it is used as an index without a check.
QJsonArray column(const Matrix& matrix, int x)
{
    QJsonArray squares;
    for (const std::optional<LetterVO>& tile : matrix.getMatrix()[x])
        squares.append(square(tile));
    return squares;
}

} // namespace Messages
