/*
 * Writes a local game as JSON and rebuilds it, accepting only a snapshot that is consistent in
 * itself. Small readers check type and range and throw Damaged at the first mismatch;
 * SavedGame::read turns that into an empty result, so no half-read game gets out. Options come
 * first, because the number of players and the letter set they yield are needed for the rest.
 * Tiles are looked up in the letter set instead of being taken as stored, and the board, bonuses
 * and turn order are checked against what the rules allow.
 */
#include "controller/server/SavedGame.h"

#include "commands/Payloads.h"
#include "controller/server/Messages.h"
#include "controller/server/SinglePlayerServer.h"
#include "solver/newai/AI2.h"

#include <cmath>

namespace {

/// By `BonusMatrix::Bonus`.
const QJsonArray& bonusNames()
{
    // The index is the numeric value of the bonus, both in writing and in reading, so the order
    // must follow that of the enum.
    static const QJsonArray names{QJsonValue(), "letterBy2", "letterBy3", "wordBy2", "wordBy3"};
    return names;
}

/// Far above any real score or count, and far from overflowing.
constexpr int MAX_NUMBER = 1'000'000;

// Thrown by require and caught in SavedGame::read; it never leaves this unit.
struct Damaged {};

void require(bool condition)
{
    if (!condition)
        throw Damaged();
}

// Both limits are inclusive. JSON numbers are doubles, so 3.0 passes and 3.5 does not, and the
// range is settled before the cast.
int readInt(const QJsonValue& value, int min = -MAX_NUMBER, int max = MAX_NUMBER)
{
    const double number = value.toDouble();
    require(value.isDouble() && number >= min && number <= max && number == std::trunc(number));
    return static_cast<int>(number);
}

QString readText(const QJsonValue& value)
{
    require(value.isString());
    return value.toString();
}

bool readFlag(const QJsonValue& value)
{
    require(value.isBool());
    return value.toBool();
}

QJsonArray readList(const QJsonValue& value, qsizetype minSize, qsizetype maxSize)
{
    const QJsonArray list = value.toArray();
    // toArray gives an empty list for anything that is no array, which a minimum of 0 would let
    // through without the isArray test.
    require(value.isArray() && list.size() >= minSize && list.size() <= maxSize);
    return list;
}

// The vowel flag is not read, as the letter set supplies it for lettered tiles.
LetterVO readClaimedTile(const QJsonValue& tile)
{
    return {readText(tile["character"]), readInt(tile["points"], 0, 10)};
}

// For tiles in a hand or the bag, which have no square. A blank is kept as stored, since the set's
// letter lookup knows no jokers; other tiles are replaced by the set's own.
Letters readLooseTiles(const QJsonValue& list, qsizetype maxSize, const LetterSet& set)
{
    Letters tiles;
    for (const auto& entry : readList(list, 0, maxSize)) {
        const LetterVO claimed = readClaimedTile(entry);
        const bool isBlank = claimed.character.isEmpty() || claimed.character == " ";
        const std::optional<LetterVO> tile = isBlank ? claimed : set.letter(claimed.character);
        // Off the board a joker stands for no letter, so a blank must be a joker and a lettered
        // tile must not be one.
        require(tile && claimed.isJoker() == isBlank);
        tiles.append(*tile);
    }
    return tiles;
}

GameOptions readOptions(const QJsonObject& snapshot)
{
    // The values are dropped here: this only proves the types before fromSavedGame reads them, and
    // isValid then judges the values.
    for (const char* key : {"numPlayers", "numTiles", "timeToThink", "robotLevel"})
        readInt(snapshot[key]);
    for (const char* key :
         {"isPassToPlayer", "enableVowelConsonantBags", "swapEnabled", "dictionaryEnabled"})
        require(snapshot[key].isBool());
    const GameOptions options = GameOptions::fromSavedGame(snapshot);
    require(options.isValid());
    return options;
}

void readPlayers(const QJsonObject& snapshot, GameState& game)
{
    const int count = game.options.numPlayers;
    QList<int> ids;
    for (const QJsonValue entry : readList(snapshot["players"], count, count)) {
        const int seat = static_cast<int>(ids.size());
        // IDs follow from the seat and the kind of game, so the stored ones are only compared with
        // them. The size of the list before appending is the seat.
        ids.append(SinglePlayerServer::idOfSeat(seat, game.options.isPassToPlayer));
        require(readInt(entry["id"]) == ids.last());
        const QJsonValue data = entry["customData"];
        game.players.push_back(
            {ids.last(), readText(entry["nickname"]), readInt(data["points"]),
             readLooseTiles(data["currentLetters"], AI2::MAX_HAND, game.letterSet()),
             readFlag(data["skipThisTurn"]), readFlag(data["submitProcessing"])});
    }
    const int selfID = readInt(snapshot["selfID"]);
    // The player at the screen must be one of the players and no robot, whose ID would be
    // negative.
    require(selfID > 0 && ids.contains(selfID));

    for (const auto& id : readList(snapshot["randomPlayersOrder"], count, count))
        game.randomPlayersOrder.append(readInt(id));
    // Every player has exactly one place in the order, so a repeated or unknown ID is refused.
    require(std::ranges::is_permutation(game.randomPlayersOrder, ids));
    game.currentPlayerIndex = readInt(snapshot["currentPlayerIndex"], 0, count - 1);
    // Needs the order and the index set above: the stored ID must be the one that they yield.
    require(readInt(snapshot["currentPlayerID"]) == game.currentPlayerID());
}

// Calls visit for each square of a full grid, with columns outside and rows inside, as
// Messages::column writes them.
template <typename Visit>
void readGrid(const QJsonValue& grid, Visit visit)
{
    const QJsonArray columns = readList(grid, BOARD_SIZE, BOARD_SIZE);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        const QJsonArray column = readList(columns[x], BOARD_SIZE, BOARD_SIZE);
        for (int y = 0; y < BOARD_SIZE; ++y)
            visit(x, y, column[y]);
    }
}

void readBoard(const QJsonObject& snapshot, GameState& game)
{
    Squares squares;
    readGrid(snapshot["matrix"], [&](int x, int y, const QJsonValue& square) {
        if (square.isNull())
            return;
        LetterVO claimed = readClaimedTile(square);
        // A range of one value: the stored square must agree with the tile's place in the grid.
        claimed.xIndex = readInt(square["xIndex"], x, x);
        claimed.yIndex = readInt(square["yIndex"], y, y);
        squares[x][y] = game.letterSet().boardTile(claimed);
        require(squares[x][y].has_value());
    });
    game.matrix.setMatrix(std::move(squares));

    // A square can only have lost its bonus.
    Grid<BonusMatrix::Bonus> bonuses = BonusMatrix().getMatrix();
    readGrid(snapshot["bonusMatrix"], [&](int x, int y, const QJsonValue& name) {
        // The fresh layout is the reference. Where it has "letterBy2", the snapshot may say
        // "letterBy2" or null, but not "wordBy3".
        require(name.isNull() || name == bonusNames()[static_cast<int>(bonuses[x][y])]);
        if (name.isNull())
            bonuses[x][y] = BonusMatrix::Bonus::None;
    });
    game.bonusMatrix.setMatrix(bonuses);
}

GameState readGame(const QJsonObject& snapshot)
{
    GameState game{readOptions(snapshot)};
    game.phase = GameState::Phase::BeforeFirstTurn;
    readPlayers(snapshot, game);
    readBoard(snapshot, game);
    const LetterSet& set = game.letterSet();
    // The bag can never hold more tiles than the full set.
    game.bag = Bag(readLooseTiles(snapshot["bag"], set.tiles().size(), set));

    game.numRounds = readInt(snapshot["numRounds"], 0);
    // Move::judge takes round 0 as the first and then demands the centre square, so a round count
    // that disagrees with the board would apply the wrong placement rule.
    require((game.numRounds == 0) == game.matrix.isEmpty());
    // With two players this allows 0 to 3.
    game.numPasses = readInt(snapshot["numPasses"], 0, 2 * game.options.numPlayers - 1);
    game.currentTurnSecs = readInt(snapshot["currentTurnSecs"], 0);
    for (const QJsonValue row : readList(snapshot["history"], 0, MAX_NUMBER)) {
        game.history.append({readText(row["username"]), readText(row["word"]),
                             readInt(row["points"]), readInt(row["pointsTotal"])});
    }
    return game;
}

} // namespace

QJsonObject SavedGame::write(const GameState& game)
{
    QJsonArray players;
    for (const ServerPlayer& player : game.players)
        players.append(player.toJson());
    // Oldest first, the order in which readGame appends the rows again.
    QJsonArray history;
    for (const HistoryVO& row : game.history)
        history.append(Payloads::historyRow(row));
    QJsonArray matrix;
    for (int x = 0; x < BOARD_SIZE; ++x)
        matrix.append(Messages::column(game.matrix, x));
    QJsonArray bonusMatrix;
    for (const auto& bonuses : game.bonusMatrix.getMatrix()) {
        QJsonArray column;
        for (const BonusMatrix::Bonus bonus : bonuses)
            column.append(bonusNames()[static_cast<int>(bonus)]);
        bonusMatrix.append(column);
    }

    const GameOptions& options = game.options;
    // The readers above find values by these keys, so a key renamed here makes existing snapshots
    // unreadable.
    return {
        {"players", players},
        {"selfID", options.isPassToPlayer ? game.currentPlayerID() : SinglePlayerServer::PLAYER_ID},
        {"places", QJsonArray()},
        {"lang", options.lang},
        {"boardType", options.boardType},
        {"timeToThink", options.timeToThink},
        {"numTiles", options.numTiles},
        {"robotLevel", options.robotLevel},
        {"numPlayers", options.numPlayers},
        {"enableVowelConsonantBags", options.vowelConsonantBagsEnabled},
        {"skipTurnOnSwap", true},
        {"swapEnabled", options.tilesReplacementEnabled},
        {"jokerReplacementEnabled", true},
        {"dictionaryEnabled", options.dictionaryUseEnabled},
        {"autoWithdrawEnabled", options.autoWithdraw()},
        {"bag", Payloads::handLetters(game.bag.tiles())},
        {"randomPlayersOrder", Messages::turnOrder(game)},
        {"matrix", matrix},
        {"bonusMatrix", bonusMatrix},
        {"currentPlayerID", game.currentPlayerID()},
        {"currentPlayerIndex", game.currentPlayerIndex},
        {"numRounds", game.numRounds},
        {"history", history},
        {"numPasses", game.numPasses},
        {"currentTurnSecs", game.currentTurnSecs},
        {"isPassToPlayer", options.isPassToPlayer},
    };
}

// The handler covers the whole body, and exceptions other than Damaged pass through.
std::optional<GameState> SavedGame::read(const QJsonObject& snapshot)
try {
    return readGame(snapshot);
} catch (const Damaged&) {
    return std::nullopt;
}
