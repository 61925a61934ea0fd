/*
 * Judges a submitted word without changing the game. The request is first turned into tiles that
 * the player holds, sorted along their line; then their placement is checked, and last the words
 * they form are looked up. The first failing stage decides the error code, except that a skipped
 * turn overrides them all.
 */
#include "controller/server/Move.h"

#include "commands/Payloads.h"
#include "commands/TavlenErrorCodes.h"

using namespace TavlenErrorCodes;

namespace {

// Pairs compare by x and then y, which gives ascending order along a row as well as along a
// column.
std::pair<int, int> squareOf(const LetterVO& tile)
{
    return {tile.xIndex, tile.yIndex};
}

/// Nothing unless the player holds every tile and each has a square of the board to itself.
std::optional<Letters> readTiles(const QJsonArray& word, ServerPlayer player, const LetterSet& set)
{
    Letters tiles;
    for (const auto& entry : word) {
        const QJsonObject fields = entry.toObject();
        LetterVO claimed = Payloads::readLetter(fields);
        claimed.xIndex = Move::readIndex(fields["xIndex"]);
        claimed.yIndex = Move::readIndex(fields["yIndex"]);
        const std::optional<LetterVO> tile = set.boardTile(claimed);
        if (!tile || !isValidPosition(tile->xIndex, tile->yIndex) || !player.removeLetter(*tile))
            return std::nullopt;
        tiles.append(*tile);
    }
    // Sorting gives Matrix the order it expects and puts tiles that claim the same square side by
    // side, where adjacent_find sees them.
    std::ranges::sort(tiles, {}, squareOf);
    if (tiles.isEmpty() || std::ranges::adjacent_find(tiles, {}, squareOf) != tiles.end())
        return std::nullopt;
    return tiles;
}

int checkPlacement(const Letters& tiles, const Matrix& matrix, bool isFirstRound)
{
    if (matrix.checkWordForCollision(tiles))
        return ERRCODE_SUBMIT_FAILED_LETTER_COLLISION;
    // Must precede the completeness check, which also fails for a bent move and would hide the
    // axis error.
    if (!Matrix::checkWordForAxis(tiles))
        return ERRCODE_SUBMIT_FAILED_AXIS_ERROR;
    if (!matrix.checkForCompleteness(tiles))
        return ERRCODE_SUBMIT_FAILED_NOT_CONNECTED;
    // The board is empty in the first round, so the centre square stands in for a neighbour.
    if (isFirstRound)
        return Matrix::checkCenterWord(tiles) ? 0 : ERRCODE_SUBMIT_FAILED_NOT_CENTERED;
    return matrix.checkForConnectivity(tiles) ? 0 : ERRCODE_SUBMIT_FAILED_NOT_CONNECTED;
}

} // namespace

Move Move::judge(const QJsonValue& word, const ServerPlayer& player, const GameState& game,
                 const WordList& words)
{
    // This code remains if the tiles cannot be read, for example when the player does not hold one
    // of them.
    Move move{ERRCODE_SUBMIT_FAILED_LETTER_COLLISION};
    if (const std::optional<Letters> tiles = readTiles(word.toArray(), player, game.letterSet())) {
        const bool isFirstRound = game.numRounds == 0;
        move = {checkPlacement(*tiles, game.matrix, isFirstRound), *tiles};
        for (const Letters& formed : game.matrix.generateAllWords(*tiles, isFirstRound)) {
            const bool isValid = words.isWordValid(Matrix::wordToString(formed));
            (isValid ? move.validWords : move.invalidWords).append(formed);
        }
        // A placement error is kept, even though words may have been listed for an off-centre or
        // unconnected move.
        if (move.errorCode == 0 && (!move.invalidWords.isEmpty() || move.validWords.isEmpty()))
            move.errorCode = ERRCODE_SUBMIT_FAILED_INVALID_WORD;
    }
    if (player.skipThisTurn)
        move.errorCode = ERRCODE_TURN_SKIPPED;
    return move;
}

int Move::readIndex(const QJsonValue& index)
{
    bool isNumber = index.isDouble();
    const double number = isNumber ? index.toDouble() : index.toString().toDouble(&isNumber);
    // Both 7 and "7" give 7. The range is tested before the cast, and -0.5 gives -1 instead of
    // being cut to 0.
    return isNumber && number >= 0 && number < BOARD_SIZE ? static_cast<int>(number) : -1;
}
