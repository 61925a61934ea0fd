/*
 * Answers the requests a player can make besides submitting a word: drawing, swapping, replacing a
 * laid joker, and looking at letters, hands, the bag, the board or the dictionary. handle picks
 * the action by command name; draw and swap send their own replies, while the others return data
 * for it to send. Actions that change the game make their checks first and then update bag, board
 * and hand together, so a refusal leaves all of them as they were.
 */
#include "controller/server/SideRequests.h"

#include "client/core/utils/Json.h"
#include "commands/Payloads.h"
#include "commands/TavlenCommands.h"
#include "commands/TavlenErrorCodes.h"
#include "controller/server/Messages.h"
#include "controller/server/Move.h"
#include "controller/server/TurnCycle.h"

using namespace TavlenCommands;
using namespace TavlenErrorCodes;

namespace {

// The limit applies to each half of the search result separately.
constexpr int MAX_MATCHES = 20;

/// A joker that has been in play.
LetterVO usedJoker()
{
    return {" "};
}

// The tile as the request describes it, good for finding a match in the hand or for echoing in a
// refusal. What is really swapped is the held tile.
LetterVO offeredTile(const QJsonObject& request)
{
    const QString character = Json::toText(request["letterChar"]);
    return {character.trimmed().isEmpty() ? " " : character, Json::toInt(request["letterPoints"]),
            Json::toFlag(request["letterIsVowel"])};
}

QJsonObject swapResponse(const LetterVO& tile, int errorCode)
{
    return {{"errorCode", errorCode},
            {"letterChar", tile.character},
            {"letterPoints", tile.points},
            {"letterIsVowel", tile.isVowel}};
}

// Tells a missing or null field from one that is false, 0 or empty.
bool isGiven(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

QStringList shortestFirst(QStringList words)
{
    // A stable sort keeps the index's order among words of equal length.
    std::ranges::stable_sort(words, {}, &QString::size);
    return words;
}

} // namespace

SideRequests::SideRequests(GameState& game, const WordList::Shared& words, Audience& audience,
                           TurnCycle& turns)
    : m_game(game)
    , m_words(words)
    , m_audience(audience)
    , m_turns(turns)
{
}

// A name that matches none of these is ignored without an answer.
void SideRequests::handle(ServerPlayer& player, const QString& name, const QJsonObject& request)
{
    const auto answer = [&](const QString& response, const QJsonObject& data) {
        m_audience.sendTo(player, response, data);
    };
    if (name == OUTGOING_REQUEST_LETTER) {
        draw(player, request);
    } else if (name == OUTGOING_SWAP_LETTER_REQUEST) {
        swap(player, request);
    } else if (name == OUTGOING_REPLACE_JOKER_REQUEST) {
        answer(INCOMING_REPLACE_JOKER_RESPONSE, {{"errorCode", replaceJoker(player, request)}});
    } else if (name == OUTGOING_LETTERS_LIST_REQUEST) {
        answer(INCOMING_LETTERS_LIST_RESPONSE, Messages::lettersList(m_game));
    } else if (name == OUTGOING_QUERY_DICTIONARY_REQUEST) {
        const QStringList matches = searchDictionary(Json::toText(request["searchString"]));
        answer(INCOMING_QUERY_DICTIONARY_RESPONSE,
               {{"matchesList", QJsonArray::fromStringList(matches)}});
    } else if (name == OUTGOING_SEE_OTHERS_JOKER_REQUEST) {
        answer(INCOMING_SEE_OTHERS_JOKER_RESPONSE, {{"errorCode", 0}, {"letters", hands()}});
    } else if (name == OUTGOING_BAG_JOKER_REQUEST) {
        answer(INCOMING_BAG_JOKER_RESPONSE,
               {{"errorCode", 0}, {"bagLetters", Payloads::handLetters(m_game.bag.tiles())}});
    } else if (name == OUTGOING_BOARD_RESET_REQUEST) {
        answer(INCOMING_BOARD_RESET_RESPONSE, Messages::boardReset(m_game, player));
    }
}

void SideRequests::draw(ServerPlayer& player, const QJsonObject& request)
{
    // The player may choose between vowel and consonant only if the game has separate bags and the
    // request says which; otherwise any tile may come.
    const bool byKind = m_game.options.vowelConsonantBagsEnabled && isGiven(request["isVowel"]);
    // Tested before the bag is touched, so a refused draw takes no tile out. With hands of 7, a
    // player holding 6 may draw and one holding 7 may not.
    const bool isFull = player.currentLetters.size() >= m_game.options.numTiles;
    const std::optional<LetterVO> tile =
        isFull ? std::nullopt
               : m_game.bag.pullLetter(byKind ? Bag::kindOf(Json::toFlag(request["isVowel"]))
                                              : Bag::Kind::Any);
    if (!tile) {
        const int code = isFull ? ERRCODE_CANT_WITHDRAW_TOO_MANY_LETTERS
                                : ERRCODE_CANT_WITHDRAW_LETTERS_NO_LETTERS;
        m_audience.sendTo(player, INCOMING_LETTER_RESPONSE, {{"errorCode", code}});
        return;
    }
    player.currentLetters.append(*tile);

    QJsonObject response = Messages::drawnLetter(*tile);
    response.insert("errorCode", 0);
    m_audience.sendTo(player, INCOMING_LETTER_RESPONSE, response);
    m_turns.sendUpdateBagTilesCommand();
}

void SideRequests::swap(ServerPlayer& player, const QJsonObject& request)
{
    // Without a letter there is not even a refusal.
    if (!isGiven(request["letterChar"]))
        return;
    // A copy of the hand's tile, which stays usable after the tile is removed below.
    const std::optional<LetterVO> held = player.findLetter(offeredTile(request));
    if (!held || !m_game.isOnTurn(player))
        return refuseSwap(player, request, ERRCODE_CANT_SWAP_LETTER_NOT_NOW);
    // With separate bags a vowel is exchanged for a vowel and a consonant for a consonant.
    const Bag::Kind kind =
        m_game.options.vowelConsonantBagsEnabled ? Bag::kindOf(held->isVowel) : Bag::Kind::Any;
    if (m_game.bag.getNumLetters(kind) == 0)
        return refuseSwap(player, request, ERRCODE_CANT_SWAP_LETTER_BAG_EMPTY);

    // A joker goes back as a blank, whatever form it had in the hand.
    const LetterVO drawn = m_game.bag.swapLetter(held->isJoker() ? usedJoker() : *held, kind);
    player.removeLetter(*held);
    player.currentLetters.append(drawn);

    // exchange returns the old flag, so several swaps in one turn are announced once.
    if (!std::exchange(player.skipThisTurn, true))
        m_audience.sendToParticipants(INCOMING_TURN_SKIPPED, {{"playerID", player.id}});
    m_audience.sendTo(player, INCOMING_SWAP_LETTER_RESPONSE, swapResponse(drawn, 0));
}

void SideRequests::refuseSwap(const ServerPlayer& player, const QJsonObject& request, int errorCode)
{
    m_audience.sendTo(player, INCOMING_SWAP_LETTER_RESPONSE,
                      swapResponse(offeredTile(request), errorCode));
}

int SideRequests::replaceJoker(ServerPlayer& player, const QJsonObject& request)
{
    // Anything unusable becomes -1, which getLetterAt answers with null, so it ends as a missing
    // joker.
    const int x = Move::readIndex(request["jokerXIndex"]);
    const int y = Move::readIndex(request["jokerYIndex"]);
    const LetterVO offered{Json::toText(request["replacementCharacter"]).trimmed(),
                           Json::toInt(request["replacementPoints"])};

    const LetterVO* laid = m_game.matrix.getLetterAt(x, y);
    if (!laid)
        return ERRCODE_REPLACE_JOKER_FAIL_NO_JOKER;
    // The offered letter must be the one that the joker stands for on the board.
    if (laid->character != offered.character || !laid->isJoker())
        return ERRCODE_REPLACE_JOKER_FAIL_WRONG_CHAR;
    if (!m_game.isOnTurn(player))
        return ERRCODE_SUBMIT_FAILED_NOT_YOUR_TURN;
    const std::optional<LetterVO> held = player.findLetter(offered);
    // If the offer itself counts as a joker, findLetter may return one, and swapping joker for
    // joker is refused.
    if (!held || held->isJoker())
        return ERRCODE_REPLACE_JOKER_FAIL_WRONG_CHAR;

    // From here on laid no longer shows a joker, as the held tile has taken over its square. The
    // player gets a blank joker in exchange.
    m_game.matrix.replaceJoker(x, y, *held);
    player.removeLetter(*held);
    player.currentLetters.append(usedJoker());
    // Reads the square again to send the tile with its new position. The player who asked learns
    // of the success from the returned 0.
    m_audience.sendToOtherParticipants(
        INCOMING_UPDATE_BOARD, player.id,
        {{"fixedTiles", Payloads::boardLetters({*m_game.matrix.getLetterAt(x, y)})}});
    return 0;
}

// Words that begin with the text come first, then a line of dashes, then those that hold it
// inside. The dashes are there even if either half is empty, and they are the whole answer while
// no dictionary is loaded.
QStringList SideRequests::searchDictionary(const QString& searchString) const
{
    const QStringList separator{QString(27, '-')};
    if (!m_words)
        return separator;
    const QString text = searchString.toLower();
    return shortestFirst(m_words->index().beginningWith(text, MAX_MATCHES)) + separator
           + shortestFirst(m_words->index().holdingInside(text, MAX_MATCHES));
}

QJsonObject SideRequests::hands() const
{
    // Covers all players, the one who asks included, with the ID as text because JSON keys are
    // strings.
    QJsonObject byID;
    for (const ServerPlayer& player : m_game.players)
        byID.insert(QString::number(player.id), Payloads::handLetters(player.currentLetters));
    return byID;
}
