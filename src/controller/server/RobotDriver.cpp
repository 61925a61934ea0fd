/*
 * Plays a robot's turn in two timed steps: after a pause it fills its hand straight from the bag,
 * and a second later it searches for a word. The result goes to the host as a submit command,
 * preceded by swap commands if no word was found. One timer serves both steps, so stopping it ends
 * the turn at either point.
 */
#include "controller/server/RobotDriver.h"

#include "client/core/utils/Utils.h"
#include "client/core/utils/UtilsAPI.h"
#include "commands/Payloads.h"
#include "commands/TavlenCommands.h"
#include "solver/newai/AI2.h"
#include "utils/Utils.h"

namespace {

constexpr int ROBOT_HARD_MIN_VOWELS = 3;

int getNumVowelsInList(const Letters& list)
{
    return static_cast<int>(std::ranges::count_if(list, &LetterVO::isVowel));
}

/// Jokers count as consonants.
Letters getConsonantsInList(Letters list)
{
    list.removeIf([](const LetterVO& tile) { return tile.isVowel; });
    return list;
}

// Integer products avoid rounding, and a share must be strictly above the limit. With 7 tiles, 6
// consonants give 600 > 560 and so 5 swaps, 5 give 500 > 490 and so 4, while 4 give only 2.
int consonantsToSwap(qsizetype consonants, qsizetype handSize)
{
    const auto isAbove = [&](int percent) { return consonants * 100 > handSize * percent; };
    return isAbove(80) ? 5 : isAbove(70) ? 4 : isAbove(60) ? 3 : 2;
}

} // namespace

RobotDriver::RobotDriver(GameHost& host, GameState& game, const WordList::Shared& words)
    : m_host(host)
    , m_game(game)
    , m_words(words)
{
}

void RobotDriver::play(int id)
{
    // The ID must belong to a player. The callbacks keep this reference, so the player has to stay
    // in place until the turn is over or the timer is stopped.
    ServerPlayer& robot = *m_game.getPlayerByID(id);
    m_timer.start(Milliseconds(Utils::randRange(2000, 6000)), [this, &robot] {
        addLettersToRobot(robot);
        m_timer.start(1000ms, [this, &robot] { move(robot); });
    });
}

/// A hand that is full but short of vowels still gets them, and so grows beyond the hand size.
void RobotDriver::addLettersToRobot(ServerPlayer& robot)
{
    Letters& hand = robot.currentLetters;
    const int vowelsNeeded = std::max(ROBOT_HARD_MIN_VOWELS - getNumVowelsInList(hand), 0);
    // Room for the vowels is set aside first. With 7 tiles to a hand, 4 held and 1 of them a
    // vowel, 2 vowels are needed and 1 other tile is drawn.
    const int others = m_game.options.numTiles - static_cast<int>(hand.size()) - vowelsNeeded;
    hand += m_game.bag.pullNLetters(others, Bag::Kind::NoJoker);
    hand += m_game.bag.pullNLetters(vowelsNeeded, Bag::Kind::Vowel);
}

void RobotDriver::move(const ServerPlayer& robot)
{
    UtilsAPI::traceText("MAIN::Calling BACKGROUND thread->startThinking");
    // The dictionary must be loaded by now, as m_words is used without a check.
    AI2 finder(m_words->trie(), m_game.matrix.getMatrix(), robot.currentLetters,
               m_game.options.robotLevel);

    Letters word;
    if (const std::optional<AIResult> result = finder.calculateResults())
        word = m_game.matrix.resultToWord(m_game.letterSet(), *result);
    else if (robot.currentLetters.size() > 2)
        swapConsonants(robot);
    m_host.handleCommand(&robot, TavlenCommands::OUTGOING_SUBMIT_WORD_REQUEST,
                         {{"word", Payloads::boardLetters(word)}});
}

void RobotDriver::swapConsonants(const ServerPlayer& robot)
{
    // A copy, since handling a swap changes the robot's hand while the loop is still running.
    const Letters consonants = getConsonantsInList(robot.currentLetters);
    const int count = consonantsToSwap(consonants.size(), robot.currentLetters.size());
    for (const LetterVO& tile : core::Utils::getNRandomObjectsFromArray(consonants, count)) {
        m_host.handleCommand(&robot, TavlenCommands::OUTGOING_SWAP_LETTER_REQUEST,
                             {{"letterChar", tile.character},
                              {"letterPoints", tile.points},
                              {"letterIsVowel", tile.isVowel}});
    }
}
