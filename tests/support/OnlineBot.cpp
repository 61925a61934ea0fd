/*
 * Keeps a bot's own picture of a running game and plays from it. Incoming frames pass through
 * onFrame(), which updates board, hand and turn before the frame is queued for the test. move()
 * searches that picture for a word and sends it, but the bot's board and hand change only once the
 * server accepts. A search is therefore as fresh as the last frame read.
 */
#include "support/OnlineBot.h"

#include "commands/Payloads.h"
#include "commands/incoming/LenientRecords.h"
#include "commands/incoming/StrictRecords.h"
#include "solver/newai/AI2.h"

void OnlineBot::move(const WordList& words)
{
    submit(findWord(words));
}

Letters OnlineBot::findWord(const WordList& words) const
{
    const auto found =
        AI2(words.trie(), board.getMatrix(), self.currentLetters, AI2::Easy).calculateResults();
    return found ? board.resultToWord(LetterSet::of(m_lang), *found) : Letters();
}

void OnlineBot::submit(const Letters& tiles)
{
    // Kept for the answer, from which follow() takes no tiles. A second submit before that answer
    // would replace them, and the wrong word would be laid.
    m_submitted = tiles;
    sendGame("submit_word_request", {{"word", Payloads::boardLetters(tiles)}});
}

void OnlineBot::onFrame(const Frame& frame)
{
    follow(frame);
    GameClient::onFrame(frame);
}

void OnlineBot::follow(const Frame& frame)
{
    const auto& [name, message] = frame;
    if (name == "start") {
        m_lang = StartGame(message).lang;
        board = {};
        isOnTurn = isGameOver = false;
    } else if (name == "deal_init_letters") {
        self.currentLetters = Payloads::readLetters(DealInitLetters(message).letters);
    } else if (name == "board_reset_response") {
        board.submitWord(BoardResetResponse(message).boardLetters);
    } else if (name == "new_word") {
        board.submitWord(NewWordConstructed(message).word);
    } else if (name == "letter_response") {
        // A refused draw has a non-zero errorCode and must not add a tile.
        if (const LetterResponse drawn(message); drawn.errorCode == 0)
            self.currentLetters.append({drawn.letterCharacter, drawn.letterPoints, drawn.isVowel});
    } else if (name == "submit_word_response" && message["errorCode"] == 0) {
        board.submitWord(m_submitted);
        self.removeLetters(m_submitted);
        isOnTurn = false;
    } else if (name == "play" || name == "timeout") {
        isOnTurn = name == "play";
    } else if (name == "game_over") {
        isGameOver = true;
    }
}
