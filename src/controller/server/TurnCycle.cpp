/*
 * Drives a game as a chain of timed steps: deal, open a turn, take a word or a pass, pause, and
 * open the next turn or finish. One timer carries both the pauses and the turn's time limit, so
 * setting a new step replaces the old one. Listeners are called from within the steps and may
 * submit, leave or surrender at once. That is why phase and timer are mostly set before messages
 * go out, and why the steps check the phase again when they begin.
 */
#include "controller/server/TurnCycle.h"

#include "commands/Payloads.h"
#include "commands/TavlenCommands.h"
#include "controller/server/Messages.h"
#include "utils/Utils.h"

#include <QScopedValueRollback>

using namespace TavlenCommands;
using Phase = GameState::Phase;

namespace {

// How long to wait between two looks at whether the word list has arrived.
constexpr Milliseconds WORD_LIST_POLL = 300ms;
constexpr Milliseconds WAIT_TAVLEN_LETTERS_DEALT_ANIMATION = 3000ms;
constexpr Milliseconds WAIT_TAVLEN_LETTERS_SHOWDOEN_ANIMATION = 2500ms;
constexpr Milliseconds WAIT_ROBOT_ANSWER_DELAY = 1500ms;
constexpr Milliseconds WAIT_BEFORE_CONTINUE_AFTER_PASS = 1500ms;

// Milliseconds that the receiver waits, not the host.
constexpr int GAME_OVER_DELAY = 1500;
constexpr int DECREASE_POINTS = 1500;

// Earned by laying as many tiles in one move as a full hand holds.
constexpr int ALL_LETTERS_BONUS = 50;

// Joins the words into a single list with no mark between them.
QJsonArray wordsToLettersList(const QList<Letters>& words)
{
    Letters letters;
    for (const Letters& word : words)
        letters += word;
    return Payloads::boardLetters(letters);
}

// A missing value, a null and an empty array are passes. Anything else, even a value that is no
// array, goes on to be judged as a word.
bool isPass(const QJsonValue& word)
{
    return word.isUndefined() || word.isNull() || (word.isArray() && word.toArray().isEmpty());
}

} // namespace

TurnCycle::TurnCycle(GameState& game, const WordList::Shared& words, Audience& audience)
    : m_game(game)
    , m_words(words)
    , m_audience(audience)
{
}

void TurnCycle::start()
{
    m_gameStarted = Clock::current().elapsed();
    for (const ServerPlayer& player : m_game.players)
        m_game.randomPlayersOrder.append(player.id);
    Utils::shuffle(m_game.randomPlayersOrder);

    // The device changes hands before the first message, so that a receiver that asks who holds it
    // gets an answer.
    m_audience.passToPlayer(m_game.currentPlayerID());
    m_audience.sendToParticipants(INCOMING_START_GAME, Messages::start(m_game));
    onceWordsAreLoaded(WORD_LIST_POLL, [this] { deal(); });
}

void TurnCycle::resume(const ServerPlayer& self)
{
    // The playing time of a restored game counts from here, not from its first start.
    m_gameStarted = Clock::current().elapsed();
    m_audience.sendTo(self, INCOMING_START_GAME, Messages::start(m_game));
    m_audience.sendTo(self, INCOMING_DEAL_INIT_LETTERS, Messages::deal(self));
    sendUpdateBagTilesCommand();
    sendUpdatePlayersPoints(0);
    m_audience.sendTo(self, INCOMING_BOARD_RESET_RESPONSE, Messages::boardReset(m_game, self));
    scheduleFirstTurn();
}

void TurnCycle::stop()
{
    m_isStopped = true;
    m_timer.stop();
    // The step that would have finished the game is now cancelled, so the phase is set here. No
    // scores are reduced and no winner is announced on this path.
    if (m_game.isEnding())
        m_game.phase = Phase::Over;
}

void TurnCycle::deal()
{
    m_game.bag = Bag(m_game.letterSet().tiles());
    // All hands are drawn before any is sent, so the first message already finds the bag and every
    // hand in their final state. Robots are dealt no jokers.
    for (ServerPlayer& player : m_game.players) {
        player.currentLetters = m_game.bag.pullNLetters(
            m_game.options.numTiles, player.isRobot() ? Bag::Kind::NoJoker : Bag::Kind::Any);
    }
    m_game.phase = Phase::BeforeFirstTurn;

    for (const ServerPlayer& player : m_game.players) {
        // On a shared screen only the hand of the player who begins may be shown; the others
        // follow with `setLetters` when their turns open.
        if (!m_game.options.isPassToPlayer || player.id == m_game.currentPlayerID())
            m_audience.sendTo(player, INCOMING_DEAL_INIT_LETTERS, Messages::deal(player));
    }
    sendUpdateBagTilesCommand();
    scheduleFirstTurn();
}

void TurnCycle::scheduleFirstTurn()
{
    // Set before the status goes out, so that a listener who leaves on hearing it cancels this
    // step too.
    onceWordsAreLoaded(WAIT_TAVLEN_LETTERS_DEALT_ANIMATION, [this] { openTurn(true); });
    sendStatusCommand("startGame");
}

void TurnCycle::openTurn(bool isFirst)
{
    m_game.openTurn();
    const ServerPlayer& player = m_game.currentPlayer();
    // The time limit must run before the player is called to play: an answer given at once sets
    // the next step, which a later start would overwrite. The lambda keeps a reference into
    // `m_game.players`, so that list must not be rebuilt while the timer runs.
    after(std::chrono::seconds(m_game.currentTurnSecs), [this, &player] {
        m_audience.sendTo(player, INCOMING_TIME_OUT, {});
        // The player may have moved in answer to the message above; `handlePass` then finds the
        // turn gone and does nothing.
        handlePass(player);
    });

    QJsonObject turn{{"playerID", player.id}, {"timeSecs", m_game.currentTurnSecs}};
    // The first turn needs no hand here, since the deal or the restored position has just shown
    // it.
    if (m_game.options.isPassToPlayer && !isFirst)
        turn.insert("setLetters", Payloads::handLetters(player.currentLetters));
    m_audience.passToPlayer(player.id);
    m_audience.sendToParticipants(INCOMING_CURRENT_PLAYER_TURN, turn);
    m_audience.sendTo(player, INCOMING_PLAY, {});
    // Points from the last move are announced only now. The bag is counted again because a robot
    // may have topped up as the turn opened.
    if (!isFirst) {
        sendUpdateBagTilesCommand();
        sendUpdatePlayersPoints(0);
    }
    sendStatusCommand("playerTurn");
}

void TurnCycle::submit(ServerPlayer& player, const QJsonValue& word)
{
    if (player.submitProcessing || !m_game.isOnTurn(player))
        return;
    // Keeps a receiver that answers the response with another submission from having the same move
    // judged twice. The flag falls back on every way out.
    const QScopedValueRollback processing(player.submitProcessing, true);

    if (isPass(word)) {
        m_audience.sendTo(player, INCOMING_SUBMIT_WORD_RESPONSE, {{"errorCode", 0}});
        handlePass(player);
        return;
    }
    // No turn opens before the word list is there, so `m_words` can be dereferenced here.
    const Move move = Move::judge(word, player, m_game, *m_words);
    m_audience.sendTo(player, INCOMING_SUBMIT_WORD_RESPONSE,
                      {{"errorCode", move.errorCode},
                       {"errorWords", wordsToLettersList(move.invalidWords)},
                       {"successWords", wordsToLettersList(move.validWords)}});
    // A human whose word is refused keeps the turn and the running clock, and may try again. A
    // robot would not, so its turn becomes a pass.
    if (move.errorCode == 0)
        handleWords(player, move);
    else if (player.isRobot())
        handlePass(player);
}

void TurnCycle::handlePass(const ServerPlayer& player)
{
    if (m_isStopped || !m_game.isOnTurn(player))
        return;
    // Otherwise the time limit could still fire during the pause.
    m_timer.stop();
    m_game.phase = Phase::BetweenTurns;
    ++m_game.numPasses;
    m_game.history.append({player.nickname, "", 0, player.points});

    m_audience.sendToParticipants(INCOMING_UPDATE_HISTORY,
                                  Messages::history(player.id, m_game.history.last()));
    m_audience.sendToOtherParticipants(INCOMING_UPDATE_STATUS, player.id,
                                       {{"status", "somebodyPassed"}});
    if (player.isRobot()) {
        // A robot's pass stays on view for 1500 + 1500 = 3000 ms, or for 1500 ms if the passes are
        // about to end the game. After a human's pass the game goes on without a pause.
        const Milliseconds more = m_game.hasTooManyPasses() ? 0ms : WAIT_ROBOT_ANSWER_DELAY;
        after(WAIT_BEFORE_CONTINUE_AFTER_PASS + more, [this] { proceedForward(); });
    } else {
        proceedForward();
    }
}

void TurnCycle::handleWords(ServerPlayer& player, const Move& move)
{
    if (m_isStopped || !m_game.isOnTurn(player))
        return;
    m_game.phase = Phase::BetweenTurns;
    m_game.matrix.submitWord(move.tiles);
    player.removeLetters(move.tiles);
    // Only passes in a row count towards the end of the game.
    m_game.numPasses = 0;
    ++m_game.numRounds;
    const int points = score(move);
    player.points += points;
    m_game.history.append(
        {player.nickname, Matrix::wordToString(move.validWords.first()), points, player.points});

    // A robot tops up when its next turn opens.
    const bool refills = m_game.options.autoWithdraw() && !player.isRobot();
    // Counted after the laid tiles have left the hand: with `numTiles` 7 and three tiles laid,
    // four remain and three are missing. If the player does not refill, zero tiles are pulled.
    const int missing = m_game.options.numTiles - static_cast<int>(player.currentLetters.size());
    const Letters drawn = m_game.bag.pullNLetters(refills ? missing : 0, Bag::Kind::Any);
    player.currentLetters += drawn;

    // The word is shown first and its history row only after the pause. Until then
    // `sendPositionTo` must hold that row back. Starting the pause also replaces the turn's time
    // limit.
    m_isShowingWord = true;
    after(WAIT_TAVLEN_LETTERS_SHOWDOEN_ANIMATION, [this, &player] {
        m_isShowingWord = false;
        m_audience.sendToParticipants(INCOMING_UPDATE_HISTORY,
                                      Messages::history(player.id, m_game.history.last()));
        if (player.isRobot())
            after(WAIT_ROBOT_ANSWER_DELAY, [this] { proceedForward(); });
        else
            proceedForward();
    });

    m_audience.sendToOtherParticipants(
        INCOMING_NEW_WORD_CONSTRUCTED, player.id,
        {{"playerID", player.id}, {"word", Payloads::boardLetters(move.tiles)}});
    for (const LetterVO& tile : drawn)
        m_audience.sendTo(player, INCOMING_LETTER_RESPONSE, Messages::drawnLetter(tile));
    if (m_game.options.autoWithdraw())
        sendUpdateBagTilesCommand();
}

/// Also uses up the bonus squares, but only after they have counted in every word.
int TurnCycle::score(const Move& move)
{
    // With `numTiles` 7, laying seven tiles that form words worth 20 and 6 gives 50 + 20 + 6 = 76.
    int points = move.tiles.size() == m_game.options.numTiles ? ALL_LETTERS_BONUS : 0;
    for (const Letters& word : move.validWords)
        points += m_game.bonusMatrix.getPointsForWord(word);
    // A second loop, because words that cross share squares: clearing inside the first would take
    // the bonus from the later word.
    for (const Letters& word : move.validWords)
        m_game.bonusMatrix.clearBonusses(word);
    return points;
}

void TurnCycle::proceedForward()
{
    // Surrender or leaving may have ended the game since this step was set.
    if (m_isStopped || m_game.phase != Phase::BetweenTurns)
        return;
    if (m_game.isEnding()) {
        finishGame();
    } else {
        m_game.moveToNextPlayer();
        openTurn(false);
    }
}

void TurnCycle::surrenderTo(const ServerPlayer& winner)
{
    if (m_game.players.size() == 2 && m_game.phase != Phase::Over)
        finishGame(&winner);
}

void TurnCycle::finishGame(const ServerPlayer* surrenderWinner)
{
    m_timer.stop();
    // From here on `after` accepts no further step, whatever the listeners do.
    m_game.phase = Phase::Over;
    // Must come before the winner is chosen, since the tiles left in hand can change who leads.
    decreasePlayersPoints();
    // A tie goes to the earlier seat.
    const int winnerID =
        surrenderWinner ? surrenderWinner->id
                        : std::ranges::max_element(m_game.players, {}, &ServerPlayer::points)->id;
    const Milliseconds playTime = Clock::current().elapsed() - m_gameStarted;

    // The receiver plays the ending in order by these delays: 1500 and 3000 for the two statuses,
    // 2 * 1500 + 1500 = 4500 until the penalty has been shown, then points at 4510 and the result
    // at 4520.
    constexpr int penaltyShown = 2 * GAME_OVER_DELAY + DECREASE_POINTS;
    m_audience.sendToParticipants(INCOMING_UPDATE_STATUS,
                                  {{"status", "gameOver"}, {"timeout", GAME_OVER_DELAY}});
    m_audience.sendToParticipants(
        INCOMING_UPDATE_STATUS, {{"status", "decreasingPoints"}, {"timeout", 2 * GAME_OVER_DELAY}});
    sendUpdatePlayersPoints(penaltyShown + 10);
    // A `surrendWinnerID` of 0 means that nobody gave up. The time is rounded to the nearest
    // second: 61,500 ms becomes 62, 61,499 ms becomes 61.
    m_audience.sendToParticipants(INCOMING_GAME_OVER,
                                  {{"surrendWinnerID", surrenderWinner ? winnerID : 0},
                                   {"winnerID", winnerID},
                                   {"playTimeSecs", static_cast<qint64>((playTime + 500ms) / 1s)},
                                   {"timeout", penaltyShown + 20}});
    m_audience.gameFinished(winnerID, surrenderWinner != nullptr);
}

void TurnCycle::decreasePlayersPoints()
{
    // A player with 12 points who still holds tiles worth 3 and 1 ends with 8.
    for (ServerPlayer& player : m_game.players) {
        for (const LetterVO& tile : std::as_const(player.currentLetters))
            player.points -= tile.points;
    }
}

void TurnCycle::sendPositionTo(const ServerPlayer& player)
{
    m_audience.sendTo(player, INCOMING_START_GAME, Messages::start(m_game));
    // There are no hands or tiles to show yet; the deal will send them to everybody.
    if (m_game.phase == Phase::BeforeDeal)
        return;

    // A copy, so that the unannounced row disappears from this message only and stays in the game.
    GameState announced = m_game;
    if (m_isShowingWord)
        announced.history.removeLast();
    m_audience.sendTo(player, INCOMING_DEAL_INIT_LETTERS, Messages::deal(player));
    m_audience.sendTo(player, INCOMING_UPDATE_BAG_TILES, Messages::bagTiles(m_game));
    m_audience.sendTo(player, INCOMING_UPDATE_POINTS, Messages::playersPoints(m_game));
    m_audience.sendTo(player, INCOMING_BOARD_RESET_RESPONSE,
                      Messages::boardReset(announced, player));
    // Outside an open turn the timer measures a pause, which must not be shown as time left to
    // play.
    if (m_game.phase != Phase::TurnOpen)
        return;

    // Rounded up, so that a turn with 300 ms to go shows 1 and not 0.
    const qint64 secondsLeft = std::chrono::ceil<std::chrono::seconds>(m_timer.remaining()).count();
    m_audience.sendTo(player, INCOMING_CURRENT_PLAYER_TURN,
                      {{"playerID", m_game.currentPlayerID()}, {"timeSecs", secondsLeft}});
    if (m_game.isOnTurn(player))
        m_audience.sendTo(player, INCOMING_PLAY, {});
    const bool hasSwapped = m_game.currentPlayer().skipThisTurn;
    m_audience.sendTo(player, INCOMING_UPDATE_STATUS,
                      {{"status", hasSwapped ? "turnSkipped" : "playerTurn"}});
}

void TurnCycle::sendStatusCommand(const char* status)
{
    m_audience.sendToParticipants(INCOMING_UPDATE_STATUS, {{"status", status}});
}

void TurnCycle::sendUpdateBagTilesCommand()
{
    m_audience.sendToParticipants(INCOMING_UPDATE_BAG_TILES, Messages::bagTiles(m_game));
}

void TurnCycle::sendUpdatePlayersPoints(int delay)
{
    m_audience.sendToParticipants(INCOMING_UPDATE_POINTS, Messages::playersPoints(m_game, delay));
}

void TurnCycle::after(Milliseconds delay, std::function<void()> step)
{
    // A listener may have ended or left the game in the middle of the step before.
    if (!m_isStopped && m_game.phase != Phase::Over)
        m_timer.start(delay, std::move(step));
}

void TurnCycle::onceWordsAreLoaded(Milliseconds delay, const std::function<void()>& step)
{
    // The wait comes first, then the look: a step due after 3000 ms whose words arrive at 3100 ms
    // runs at 3300 ms. `step` is captured by value, because the caller's function is gone when the
    // timer fires.
    after(delay, [this, step] {
        if (m_words)
            step();
        else
            onceWordsAreLoaded(WORD_LIST_POLL, step);
    });
}
