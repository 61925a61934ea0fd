/*
 * Carries out a host's commands on the current view. `handleCommand` applies a command at once or
 * puts it on the view's timers, and `apply` traces it, looks up its handler and runs it. Most
 * handlers take a typed record, which `read` builds first, so a malformed payload is dropped
 * before its handler has changed anything. The handlers share the view's match, seats, tiles and
 * move controls: `currPlayerTurn` sets whose turn it is, and others such as `play`, `timeoutCmd`
 * and `showStatus` depend on it.
 */
#include "controller/CommandHandler.h"

#include "client/core/commands/BaseCommandCode.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "commands/TavlenCommands.h"
#include "commands/TavlenErrorCodes.h"
#include "model/ModelLocator.h"
#include "platform/AppRun.h"
#include "table/GameTable.h"
#include "utils/SoundUtils.h"

using namespace TavlenCommands;
using namespace TavlenErrorCodes;

namespace {

constexpr Milliseconds CORRECTION_TIME = 2500ms;
// Counted in UTF-16 units, as `QString::left` does.
constexpr int MAX_DESCRIPTION_LENGTH = 450;

/// The share of the height that the board takes, by hand size: a smaller hand counts as 7, and a
/// larger one than 10 leaves the share as it was.
constexpr std::pair<int, double> BOARD_SCALE_FACTORS[] = {
    {7, 0.66}, {8, 0.67}, {9, 0.68}, {10, 0.69}};

// Status texts for refused moves. A code without a row leaves the status as it was, as with 30,
// where the glowing words show what is wrong.
constexpr std::pair<quint32, const char*> REFUSALS[] = {
    {ERRCODE_SUBMIT_FAILED_NOT_YOUR_TURN, "It is not your turn"},
    {ERRCODE_SUBMIT_FAILED_LETTER_COLLISION, "Invalid word"},
    {ERRCODE_SUBMIT_FAILED_AXIS_ERROR, "The word must be in one row or column"},
    {ERRCODE_SUBMIT_FAILED_NO_WORD, "There is no word"},
    {ERRCODE_SUBMIT_FAILED_NOT_CENTERED, "The word must go through the center"},
    {ERRCODE_SUBMIT_FAILED_NOT_CONNECTED, "The word must be connected to other words"},
    {ERRCODE_TURN_SKIPPED, "You skip this turn because you swapped letter"},
};

/// The log is sent with reports, so it holds nothing that leads to a player's other accounts.
QJsonObject withoutAccountData(QJsonObject command)
{
    // The argument is a copy, so the handler still gets the full player data; only the logged
    // version loses these keys.
    if (!command.contains("playersInfo"))
        return command;
    QJsonArray players;
    for (const auto& entry : command.value("playersInfo").toArray()) {
        QJsonObject player = entry.toObject();
        player.remove("externalID");
        player.remove("avatar");
        players.append(player);
    }
    command.insert("playersInfo", players);
    return command;
}

/// Names the record that a handler takes.
template <typename Record>
Record recordOf(void (CommandHandler::*)(const Record&));

} // namespace

CommandHandler::CommandHandler(QObject* parent)
    : QObject(parent)
{
}

CommandHandler& CommandHandler::getInstance()
{
    // The instance is a child of the current run and is deleted with it. The QPointer then turns
    // null, and the next call creates a handler for the new run instead of returning a dangling
    // one.
    static QPointer<CommandHandler> instance;
    if (!instance)
        instance = new CommandHandler(&AppRun::current());
    return *instance;
}

void CommandHandler::handleCommand(const QString& code, const QJsonObject& command)
{
    // Without a view there is nothing to apply the command to, so it is dropped and not even
    // traced.
    if (!view)
        return;
    const Milliseconds delay(Json::toInt(command["timeout"]));
    // The lambda copies `code` and `command`, since the references may be gone when it runs. With
    // a `timeout` of 1500 the command takes effect 1.5 seconds later, and a command without a
    // delay that arrives meanwhile overtakes it.
    if (delay > 0ms)
        view->timers.after(delay, [=, this] { apply(code, command); });
    else
        apply(code, command);
}

// Takes the record type from the handler's own signature, so the table below names only the
// handler. The record is complete before the handler is called, and a `CommandError` from its
// constructor keeps the call from happening.
template <auto handler>
void CommandHandler::read(const QJsonObject& command)
{
    using Record = decltype(recordOf(handler));
    (this->*handler)(Record(command));
}

void CommandHandler::apply(const QString& code, const QJsonObject& command)
{
    using Self = CommandHandler;
    // Built once, on the first command. Handlers listed without `read` take the raw payload and
    // get no check of its keys.
    static const QHash<QString, void (Self::*)(const QJsonObject&)> handlers{
        {INCOMING_PLAYERS_INFO, &Self::playersInfo},
        {INCOMING_START_GAME, &Self::read<&Self::startGame>},
        {INCOMING_DEAL_INIT_LETTERS, &Self::read<&Self::dealInitLetters>},
        {INCOMING_UPDATE_STATUS, &Self::read<&Self::updateStatus>},
        {INCOMING_UPDATE_BAG_TILES, &Self::read<&Self::updateBagTiles>},
        {INCOMING_LETTER_RESPONSE, &Self::read<&Self::letterResponse>},
        {INCOMING_SWAP_LETTER_RESPONSE, &Self::read<&Self::swapLetter>},
        {INCOMING_CURRENT_PLAYER_TURN, &Self::read<&Self::currPlayerTurn>},
        {INCOMING_PLAY, &Self::play},
        {INCOMING_TURN_SKIPPED, &Self::turnSkipped},
        {INCOMING_UPDATE_POINTS, &Self::read<&Self::updatePoints>},
        {INCOMING_LETTERS_LIST_RESPONSE, &Self::read<&Self::lettersList>},
        {INCOMING_SUBMIT_WORD_RESPONSE, &Self::read<&Self::submitWordResponse>},
        {INCOMING_TIME_OUT, &Self::timeoutCmd},
        {INCOMING_NEW_WORD_CONSTRUCTED, &Self::read<&Self::newWordConstructed>},
        {INCOMING_UPDATE_HISTORY, &Self::read<&Self::updateHistoryRec>},
        {INCOMING_REPLACE_JOKER_RESPONSE, &Self::read<&Self::replJokerRes>},
        {INCOMING_QUERY_DICTIONARY_RESPONSE, &Self::read<&Self::dictResp>},
        {INCOMING_ROOM_CHAT_MESSAGE, &Self::roomMsg},
        {INCOMING_GAME_OVER, &Self::read<&Self::gameOverRec>},
        {INCOMING_WRONG_SPELL, &Self::read<&Self::wrongSpell>},
        {INCOMING_UPDATE_BOARD, &Self::read<&Self::updateBoardNow>},
        {INCOMING_BOARD_RESET_RESPONSE, &Self::read<&Self::boardResetResponseNow>},
        {INCOMING_WORD_DESCRIPTION_RESPONSE, &Self::read<&Self::wordDescrResp>},
        {INCOMING_BAG_JOKER_RESPONSE, &Self::read<&Self::bagJokerResp>},
        {INCOMING_SEE_OTHERS_JOKER_RESPONSE, &Self::read<&Self::seeOthersJokerResp>},
        {BaseCommandCode::USER_LEFT, &Self::onUserLeft},
        {BaseCommandCode::USER_JOINED, &Self::onUserJoined},
        {BaseCommandCode::RESTORE_FAILED, &Self::restoreFailed},
    };

    // Traced before the lookup, so unknown commands leave an entry too.
    UtilsAPI::traceText("_handleCommand:" + code + "       |"
                        + Json::toText(withoutAccountData(command)));
    try {
        // For an unknown code `value()` returns a null member pointer, and the command is ignored.
        if (const auto handler = handlers.value(code))
            (this->*handler)(command);
    } catch (const CommandError&) {
        // Nothing of it has taken effect, and the trace shows what it was.
    }
}

void CommandHandler::startGame(const StartGame& start)
{
    Match& match = view->match;
    match.setTimeToThink(start.timeToThink);
    match.setTilesReplacementEnabled(start.tilesReplacementEnabled);
    match.setJokerReplacementEnabled(start.jokerReplacementEnabled);
    match.setDictionaryUseEnabled(start.dictionaryUseEnabled);
    match.setAutoWithdraw(start.autoWithdraw);
    match.setVowelConsonantBagsEnabled(start.vowelConsonantBagsEnabled);
    match.setNumTiles(start.numTiles);
    for (const auto& [numTiles, factor] : BOARD_SCALE_FACTORS) {
        // A hand of 5 counts as 7 and gives 0.66, a hand of 9 gives 0.68, and a hand of 12 matches
        // no row.
        if (std::max(start.numTiles, 7) == numTiles)
            match.setBoardScaleFactor(factor);
    }
    // Comes after the rules are stored, so whatever reacts to the start finds them in place.
    match.setGameStarted(true);

    // The local host sends its alphabet unasked.
    if (Match::isOnline())
        view->owner.sendGame(OUTGOING_LETTERS_LIST_REQUEST);
}

void CommandHandler::updateStatus(const UpdateStatusLabel& label)
{
    showStatus(label.status);
}

void CommandHandler::turnSkipped(const QJsonObject&)
{
    showStatus("turnSkipped");
}

// Turns a status keyword into text. The name and the own-turn check come from the match's current
// player, so the text is about whoever the latest turn command named. Unknown keywords leave the
// old status standing.
void CommandHandler::showStatus(const QString& status)
{
    const bool isOwnTurn = view->match.isOwnTurn();
    const QString name = view->seats.nameOf(view->match.currentPlayerID()) + ' ';

    if (status == "playerTurn")
        view->setStatus(isOwnTurn ? Texts::Get("Your turn") : name + Texts::Get("is on turn"));
    else if (status == "startGame")
        view->setStatus(Texts::Get("The game is starting"));
    else if (status == "somebodyPassed")
        view->setStatus(name + Texts::Get("has passed"));
    else if (status == "decreasingPoints")
        view->setStatus(Texts::Get("Removing points of leftover letters"));
    else if (status == "gameOver")
        view->setStatus(Texts::Get("GAME OVER"));
    else if (status == "turnSkipped" && isOwnTurn)
        view->setStatus(Texts::Get("You skip this turn because you swapped letter"));
    else if (status == "turnSkipped")
        view->setStatus(name + Texts::Get("skips this turn because of swapped letter"));
}

void CommandHandler::updateBagTiles(const UpdateBagTiles& bag)
{
    view->match.setBagAllTiles(bag.bagAllTiles);
    view->match.setBagVowelTiles(bag.bagVowelTiles);
    view->match.setBagConsonantTiles(bag.bagConsonantTiles);
}

void CommandHandler::currPlayerTurn(const CurrentPlayerTurn& turn)
{
    // Has to come first, so that `isOwnTurn()` below is asked about the new turn and not the
    // previous one.
    view->match.setCurrentPlayerID(turn.playerID);
    view->moves.abandon();
    view->moves.enableButtons(view->match.isOwnTurn());
    view->seats.setTurn(turn.playerID, turn.timeSecs);

    // Tests whether a list was sent, not whether it has entries: without one the rack stays, while
    // an empty list is still passed on.
    if (turn.setLetters && ModelLocator::getInstance().mode() == ModelLocator::PASS_TO_PLAYER)
        setPlrLetters(*turn.setLetters);
    // Reads the flag and clears it in one step. The first turn after a restore thus keeps the
    // swapped marks of the tiles, and the turns after it clear them.
    if (std::exchange(view->restoring, false))
        return;
    for (Letter* tile : view->tiles.rack.getRepository())
        tile->setSwapped(false);
    // A tile may lie on the board when the turn changes, so the rack alone would not cover every
    // mark.
    for (Letter* tile : view->tiles.board.getPlacedLetters())
        tile->setSwapped(false);
}

void CommandHandler::play(const QJsonObject&)
{
    if (!view->match.isOwnTurn())
        return;
    hintAtJoker();
    SoundUtils::instance().playSound(SoundUtils::YOUR_TURN);
}

void CommandHandler::timeoutCmd(const QJsonObject&)
{
    // The time that ran out is that of the player on turn, so the other players' tiles stay where
    // they are.
    if (!view->match.isOwnTurn())
        return;
    view->takeTurnAway();
    view->tiles.resetPlacedLetters();
}

// Handles the answer to a submitted move. Success commits the tiles and glows the words, code 30
// glows them without committing, and a code such as 32 only sets a status text.
void CommandHandler::submitWordResponse(const SubmitWordResponse& response)
{
    const bool accepted = response.errorCode == 0;
    if (accepted)
        view->tiles.commit(response.successWords);
    if (accepted || response.errorCode == ERRCODE_SUBMIT_FAILED_INVALID_WORD)
        view->tiles.board.glowWords(response.successWords, response.errorWords);
    for (const auto& [code, text] : REFUSALS) {
        if (code == response.errorCode)
            view->setStatus(Texts::Get(text));
    }
    // The player's own seat may not be found, hence the null check. The clock is cleared only for
    // an accepted move, as a refused one leaves the turn running.
    if (PlayerVO* self = view->seats.getPlayerByID(Match::selfID()); self && accepted)
        self->setTimeSecs(0);

    // The wait ends whatever the answer was. The buttons come back only after a refusal, so that
    // the player can try again; after an accepted move they stay off.
    view->tiles.stopWaiting();
    view->moves.enableButtons(!accepted);
}

void CommandHandler::wrongSpell(const WrongSpellCommand& spelling)
{
    view->correctWord.show(spelling.correct, CORRECTION_TIME);
}

void CommandHandler::dictResp(const QueryDictionaryResponse& response)
{
    QStringList matches;
    for (const auto& match : response.matchesList)
        matches.append(Json::toText(match));
    view->dictionary.setSearchResults(matches);
    // Ends the search after the results are in place, and for an empty list as well.
    view->dictionary.setIsSearching(false);
}

void CommandHandler::wordDescrResp(const WordDescriptionResponse& response)
{
    const QString text = response.description.isEmpty() ? Texts::Get("No description for this word")
                                                        : response.description;
    // A description of 600 units loses its last 150 here.
    view->owner.showAlert(text.left(MAX_DESCRIPTION_LENGTH), response.word);
}

void CommandHandler::restoreFailed(const QJsonObject&)
{
    view->owner.restoreFailed();
}
