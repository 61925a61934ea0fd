/*
 * Follows games from start to end and pins the order and the timing of what the host says. The
 * clock moves only through advance() and step(), so a check one millisecond before a deadline and
 * another right at it fix that deadline. heard() consumes what it returns, which makes each check
 * cover just the messages since the one before. While no turn is open or a word is still being
 * shown, a submission gets no answer, seen as -1.
 */
#include "HostTest.h"

#include <QScopedValueRollback>

using namespace testing;
using Failure = SinglePlayerController::Failure;

namespace {

/// Some tests name the players, and the names outlive the host.
class TurnCycleTest : public TinyHostTest {
    // Holds a reference to the shared list and puts the old names back when the fixture is
    // destroyed.
    QScopedValueRollback<QStringList> m_names{SinglePlayerServer::playerNames()};
};

// Unlike the turn of a person at the device, a robot's turn brings no play status.
const QString nextTurnOfRobot =
    "current_player_turn update_bag_tiles update_players_points playerTurn";
const QString nextTurn =
    "current_player_turn play update_bag_tiles update_players_points playerTurn";

TEST_F(TurnCycleTest, ASoloGameStartsDealsAndOpensItsFirstTurn)
{
    SinglePlayerServer::playerNames()[0] = "Ada";
    create(GameOptions::fromParams(json("{'lang': 'en', 'boardType': 'classic', 'numPlayers': 3,"
                                        "'numTiles': 8, 'timeToThink': 90, 'robotLevel': 2,"
                                        "'dictionaryUseEnabled': true}")));
    host->startGame();
    EXPECT_EQ(heard(), "players_info start");
    EXPECT_EQ(last("players_info")["playersInfo"].toArray().at(0)["nickname"], "Ada");
    EXPECT_EQ(last("players_info")["playersInfo"].toArray().at(2)["nickname"], "Robot 2");
    QJsonObject start = last("start");
    // The seating is random, so it is taken out and checked without regard to order; the rest can
    // then be compared exactly.
    const QJsonArray places = start.take("places").toArray();
    EXPECT_THAT(places.toVariantList(), UnorderedElementsAre(9, -1, -2));
    EXPECT_EQ(start, json("{'lang': 'en', 'boardType': 'classic', 'timeToThink': 90, 'numTiles': 8,"
                          "'tilesReplacementEnabled': false, 'jokerReplacementEnabled': true,"
                          "'dictionaryUseEnabled': true, 'autoWithdraw': true,"
                          "'vowelConsonantBagsEnabled': false}"));

    // The deal comes 300 ms after the start, and until then there is nothing to save.
    clock.advance(299ms);
    EXPECT_EQ(heard(), "letters_list_response");
    EXPECT_FALSE(host->save());
    clock.advance(1ms);
    EXPECT_EQ(heard(), "deal_init_letters update_bag_tiles startGame");
    // Three hands of eight leave 76 of the 100 tiles.
    EXPECT_EQ(last("update_bag_tiles")["bagAllTiles"], 100 - 3 * 8);

    clock.advance(2999ms);
    EXPECT_EQ(submit({}, places[0].toInt()), -1) << "no turn is open yet";
    EXPECT_EQ(heard(), "");
    clock.advance(1ms);
    EXPECT_EQ(last("current_player_turn"),
              QJsonObject({{"playerID", places[0]}, {"timeSecs", 90}}));
}

TEST_F(TurnCycleTest, AWordThenARobotsWord)
{
    play({.hands = {"CATSOX?", "SOXEEEE"}});
    EXPECT_EQ(submit(across(6, 7, "CAT")), 0);
    EXPECT_EQ(heard(), "submit_word_response letter_response letter_response letter_response "
                       "update_bag_tiles");
    EXPECT_EQ(submit(across(9, 7, "S")), -1);
    clock.advance(2499ms);
    EXPECT_EQ(heard(), "");
    clock.advance(1ms);
    EXPECT_EQ(heard(), "update_history " + nextTurnOfRobot);

    const Milliseconds opened = clock.elapsed();
    while (count("new_word") == 0)
        ASSERT_TRUE(clock.step());
    // The robot's thinking time varies, so only its range can be checked.
    EXPECT_THAT(clock.elapsed() - opened, AllOf(Ge(3000ms), Le(7000ms)));
    EXPECT_EQ(heard(), "new_word update_bag_tiles");
    EXPECT_EQ(last("new_word")["word"], Payloads::boardLetters(down(8, 8, "O")));
    // The O has not been replaced: a robot draws when its turn begins, not after its word.
    EXPECT_EQ(hand(-1), "SXEEEE");
    clock.advance(3999ms);
    EXPECT_EQ(heard(), "update_history");
    clock.advance(1ms);
    EXPECT_EQ(heard(), nextTurn);
}

TEST_F(TurnCycleTest, ARobotTopsUpToThreeVowelsAndWithoutAMoveSwapsConsonants)
{
    // BBBBBBE takes both U and goes beyond seven tiles to reach three vowels, while BBBBBE leaves
    // the N in the bag. A robot without a move swaps fewer consonants the more vowels it holds:
    // one to four vowels give 5, 4, 3 and 2 swaps. BEEEEEE has a single B to give.
    const struct {
        QString hand;
        QString bag;
        int handSize;
        int swaps;
    } cases[] = {
        {"BBBBBBE", "UU??", 9, 0}, {"BBBE", "UUU??", 7, 0},   {"BBBBBE", "N", 6, 0},
        {"BBBBBBE", "", 7, 5},     {"BBBBBBBBEE", "", 10, 4}, {"BBBBBBBEEE", "", 10, 3},
        {"BBBBBBEEEE", "", 10, 2}, {"BEEEEEE", "", 7, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(qPrintable(each.hand));
        // The swap cases get a bag of 90 N, so each B found there later is one swapped tile.
        play({.hands = {"A", each.hand}, .bag = each.swaps > 0 ? QString(90, 'N') : each.bag});
        submit({});
        // This step lets the robot draw; the next one lets it move.
        clock.step();
        EXPECT_EQ(hand(-1).size(), each.handSize);
        EXPECT_FALSE(hand(-1).contains('?'));
        heard();
        clock.step();
        EXPECT_EQ(heard(), "turn_skipped update_history somebodyPassed");
        if (each.swaps > 0) {
            const QString bag = Matrix::wordToString(host->state().bag.tiles());
            EXPECT_EQ(bag.count('B'), each.swaps);
        }
        // A robot's pass holds the next turn back for 3000 ms, its word for 4000 ms.
        clock.advance(2999ms);
        EXPECT_EQ(heard(), "");
        clock.advance(1ms);
        EXPECT_EQ(heard(), nextTurn);
    }
}

TEST_F(TurnCycleTest, PassToPlayHandsTheDeviceOnAndShowsOneHandAtATime)
{
    create({.isPassToPlayer = true, .numPlayers = 3});
    EXPECT_EQ(host->self(), nullptr);
    host->startGame();
    const QJsonArray players = last("players_info")["playersInfo"].toArray();
    EXPECT_EQ(players.at(0)["nickname"], "Player 1");
    EXPECT_EQ(players.at(2)["nickname"], "Player 3");
    // 300 ms to the deal and 3000 ms more to the first turn.
    clock.advance(3300ms);
    const QList<int> order = host->state().randomPlayersOrder;
    EXPECT_EQ(count("deal_init_letters"), 1);
    EXPECT_EQ(last("deal_init_letters")["playerID"], order[0]);
    // The first player got the hand with the deal, so setLetters comes only when the device goes
    // on to the next.
    EXPECT_FALSE(last("current_player_turn").contains("setLetters"));

    heard();
    clock.advance(60s);
    EXPECT_EQ(heard(), "timeout update_history " + nextTurn);
    EXPECT_THAT(handedTo, ElementsAre(order[0], order[0], order[1]));
    EXPECT_EQ(host->self()->id, order[1]);
    EXPECT_EQ(last("current_player_turn")["setLetters"],
              Payloads::handLetters(host->self()->currentLetters));
}

TEST_F(TurnCycleTest, TwoRoundsOfPassesEndTheGameUnlessAWordComesBetween)
{
    play({.hands = {"ATQ", "DD"},
          .bag = "N",
          .options = {.isPassToPlayer = true, .vowelConsonantBagsEnabled = true}});
    submit({});
    submit({});
    // The word sets the count of passes back, so two players need four more passes to end the
    // game.
    EXPECT_EQ(submit(across(7, 7, "AT")), 0);
    clock.advance(2500ms);
    for (int pass = 0; pass < 3; ++pass)
        submit({});
    EXPECT_FALSE(host->gameEnded());
    heard();
    submit({});
    EXPECT_TRUE(host->gameEnded());
    EXPECT_EQ(heard(), "submit_word_response update_history gameOver decreasingPoints "
                       "update_players_points game_over");
    // AT earned 4 and the Q left in hand costs 10, which gives -6; player 10 pays 2 for each D.
    // The less negative score wins.
    EXPECT_EQ(last("update_players_points"),
              json("{'playerIDs': [9, 10], 'playerPoints': [-6, -4], 'timeout': 4510}"));
    EXPECT_EQ(last("game_over"),
              json("{'surrendWinnerID': 0, 'winnerID': 10, 'playTimeSecs': 6, 'timeout': 4520}"));
    EXPECT_FALSE(clock.step());
}

TEST_F(TurnCycleTest, TheLastTileEndsTheGameAndATieGoesToTheEarlierSeat)
{
    QJsonObject snapshot = snapshotOf({.hands = {"AT", "E"}, .bag = ""});
    QJsonArray players = snapshot["players"].toArray();
    // The robot's 5 points lose 1 for the E it is left with, which ties with the 4 points of AT on
    // the centre.
    players[1] = ServerPlayer{-1, "R", 5, tilesOf("E")}.toJson();
    snapshot["players"] = players;
    restore(snapshot);
    clock.advance(3s);
    submit(across(7, 7, "AT"));
    clock.advance(2500ms);
    EXPECT_EQ(last("update_players_points")["playerPoints"], QJsonArray({4, 4}));
    EXPECT_EQ(last("game_over")["winnerID"], 9);
}

TEST_F(TurnCycleTest, ASurrenderEndsAGameOfTwoOnceAndStopsAllTimers)
{
    play({.hands = {"A", "E", "I"}});
    send("finish_game_request");
    // With three players the request changes nothing.
    EXPECT_EQ(heard(), "");

    play({});
    submit({}); // The robot is thinking now.
    send("finish_game_request");
    send("finish_game_request");
    EXPECT_EQ(count("game_over"), 1);
    EXPECT_EQ(last("game_over")["surrendWinnerID"], 9);
    EXPECT_FALSE(clock.step());
}

TEST_F(TurnCycleTest, AHostThatIsLeftOrDestroyedFallsSilent)
{
    create({});
    host->startGame();
    host->leave();
    clock.advance(1h);
    // The deal was still 300 ms away when the host was left, and it never comes.
    EXPECT_EQ(heard(), "players_info start");
    EXPECT_FALSE(host->save());

    play({});
    // Left open until the end of the test, when its reply arrives after this host has long been
    // replaced.
    send("word_description_request", {{"word", "cat"}});
    submit({});
    const auto snapshot = host->save();
    host->leave();
    EXPECT_FALSE(clock.step());
    send("swap_request", json("{'letterChar': 'A', 'letterPoints': 1}"));
    // A game that was left can still be saved, but requests no longer change it.
    EXPECT_EQ(host->save(), snapshot);

    create({});
    host->startGame();
    heard();
    host.reset();
    web.reply("too late");
    clock.advance(1h);
    EXPECT_EQ(heard(), "");
}

TEST_F(TurnCycleTest, WhatStopsAGameFromStartingIsReported)
{
    create({.lang = "../en"});
    host->startGame();
    EXPECT_EQ(heard(), "");

    // The fixture has a list for English only. That failure arrives once the clock runs, hence the
    // advance by 0 ms, and it joins the one that the first host reported.
    create({.lang = "de"});
    host->startGame();
    clock.advance(0ms);
    EXPECT_THAT(failures, ElementsAre(Failure::InvalidOptions, Failure::UnreadableWordList));
    EXPECT_FALSE(clock.step());
}

} // namespace
