/*
 * Plays games between Anna and Bert over real sockets and checks what each client is sent and what
 * the store records. startGame leads up to the first turn, the bots then move or send requests,
 * and pass carries the server's clock over its pauses. Chance decides who begins, so tests keep
 * references from onTurn and offTurn, which would name the other player after a move. Cleo is the
 * outsider who must neither see nor change anything.
 */
#include "GameServerTest.h"
#include "commands/Payloads.h"
#include "support/Tiles.h"

namespace {

class OnlineGameTest : public GameServerTest {
protected:
    const WordList::Shared words = WordList::read(WordList::pathOf("en"));
};

TEST_F(OnlineGameTest, EachPlayerIsShownOnlyTheirOwn)
{
    // startGame would not do here, as it drains the very frames this test looks at.
    create(anna());
    join(bert(), anna().roomID);
    settle();
    ready(anna());
    ready(bert());
    pass(300ms);
    // Anna's externalID is blank in what Bert gets, since it is the ticket by which a client is
    // recognised.
    EXPECT_EQ(bert().take("players_info")["playersInfo"].toArray().at(0),
              json("{'id': 1, 'nickname': 'anna', 'externalID': '', 'rank': 1,"
                   "'avatar': 'https://localhost/avatars/user_1_thumb.jpg'}"));
    EXPECT_EQ(bert().take("deal_init_letters")["playerID"], bert().self.id);
    EXPECT_EQ(bert().drain(), "game starting start user_joined update_bag_tiles status");

    // Together with the 300 ms above this makes the 3300 ms after which startGame expects the
    // first turn.
    pass(3s);
    OnlineBot& mover = onTurn();
    OnlineBot& other = offTurn();
    other.drain();
    mover.move(*words);
    mover.take("letter_response");
    // The opponent sees the word and the state of the bag, but no letter_response, which goes to
    // the mover.
    EXPECT_EQ(other.drain(), "new_word update_bag_tiles");
    EXPECT_EQ(cleo().drain(), "");
}

TEST_F(OnlineGameTest, TheRankShownIsTheOneAtTheStart)
{
    create(anna());
    // The rating changes after Anna has created the table but before the start. A rank noted at
    // creation would still be 1.
    store.database().transact(
        [](Sql& sql) { sql.change("UPDATE accounts SET elo = 1200 WHERE nickname = 'anna'"); });
    join(bert(), anna().roomID);
    settle();
    ready(anna());
    ready(bert());
    pass(300ms);
    EXPECT_EQ(bert().take("players_info")["playersInfo"].toArray().at(0)["rank"], 3);
}

TEST_F(OnlineGameTest, AWholeGameIsRecordedAndItsPlayersMayJustWalkAway)
{
    startGame();
    for (int turn = 0; !anna().isGameOver; ++turn) {
        // The bound ends the test if the game never does.
        ASSERT_LT(turn, 200);
        OnlineBot& mover = onTurn();
        mover.move(*words);
        ASSERT_EQ(mover.take("submit_word_response")["errorCode"], 0);
        // The next turn begins only after a pause on the server's clock. Without this step, onTurn
        // would name the same player again.
        pass(2500ms);
    }
    EXPECT_EQ(anna().board.getMatrix(), bert().board.getMatrix());
    const int winner = anna().take("game_over")["winnerID"].toInt();
    for (const OnlineBot* player : {&anna(), &bert()}) {
        EXPECT_EQ(statisticsOf(*player).games, 1);
        EXPECT_EQ(statisticsOf(*player).wins, player->self.id == winner ? 1 : 0);
    }

    anna().drain();
    bert().sendGame("room_message", {{"message", "well played"}});
    anna().take("chat room msg");
    const int room = anna().roomID;
    EXPECT_EQ(create(bert()), 0);
    // After the end Bert may take a new table without Anna being told that he left. The old room
    // can no longer be joined.
    EXPECT_EQ(anna().drain(), "");
    EXPECT_EQ(join(cleo(), room), 11);
    EXPECT_EQ(tablesOf(anna()).size(), 1);
    // Taking the server down with a player still at the finished table must not record the game a
    // second time.
    server.reset();
    EXPECT_EQ(statisticsOf(anna()).history.size(), 1);
}

TEST_F(OnlineGameTest, ForgedMovesChangeNothing)
{
    startGame();
    OnlineBot& mover = onTurn();
    OnlineBot& other = offTurn();
    // None of these gets an answer: a move out of turn, then a move, a chat line and a departure
    // from Cleo, who merely claims the room's id. Only her attempt to rejoin is refused aloud.
    other.submit({});
    cleo().roomID = mover.roomID;
    cleo().submit({});
    cleo().sendGame("room_message", {{"message", "psst"}});
    cleo().send("leave", {{"to_room_id", mover.roomID}});
    rejoin(cleo(), mover.roomID);
    EXPECT_EQ(cleo().drain(), "restore_failed");

    // A wrong room id and a request to end the game while the opponent is present are both
    // ignored. The one answer the mover gets is for the word, as the empty drain confirms.
    mover.send("game", json("{'name': 'submit_word_request', 'message': {}, 'to_room_id': 99}"));
    mover.sendGame("finish_game_request");
    mover.submit(across(7, 7, "JAZZ"));
    EXPECT_EQ(mover.take("submit_word_response")["errorCode"], 27);
    EXPECT_EQ(mover.drain(), "");
    EXPECT_EQ(other.drain(), "");
}

TEST_F(OnlineGameTest, TheTablesOptionsAreEnforced)
{
    for (const bool allowed : {false, true}) {
        // The second round starts while the first game is still on. Creating and joining a new
        // table takes both players out of the old one.
        startGame({{"tilesReplacementEnabled", allowed}, {"dictionaryUseEnabled", allowed}});
        OnlineBot& mover = onTurn();
        // The tile is really in the mover's hand, so only the table's option can decide the
        // answer.
        const LetterVO tile = mover.self.currentLetters.first();
        mover.sendGame("swap_request",
                       {{"letterChar", tile.character}, {"letterPoints", tile.points}});
        EXPECT_EQ(mover.take("swap_response")["errorCode"], allowed ? 0 : 25);
        mover.sendGame("search_dictionary_request", {{"searchString", "quill"}});
        EXPECT_EQ(
            mover.take("search_dictionary_response")["matchesList"].toArray().contains("quill"),
            allowed);
        // Descriptions do not depend on the dictionary option, so the answer is the same in both
        // rounds. Its text comes from the function the fixture gives the server.
        mover.sendGame("word_description_request", {{"word", "QUILL"}});
        EXPECT_EQ(mover.take("word_description_response")["description"], "QUILL in en");
    }
}

TEST_F(OnlineGameTest, AnExtraNeedsItsOwnChargeBeforeOrAfter)
{
    startGame();
    const auto charge = [&](const OnlineBot& player, int price) {
        store.charges().announce(player.self.id, price);
        processEvents();
    };
    // Bert's charge of 2 must not pay for Anna's request to see the others' letters. Her own
    // charge of 1 pays for one joker request, and the second stays open.
    charge(bert(), 2);
    charge(anna(), 1);
    anna().sendGame("see_others_request");
    anna().sendGame("bag_joker_request");
    anna().sendGame("bag_joker_request");
    EXPECT_EQ(anna().drain(), "bag_joker_response");
    // The request came before its charge and is answered as soon as the right amount arrives.
    charge(anna(), 2);
    EXPECT_EQ(anna().drain(), "see_others_response");

    // After the window both kinds of leftovers have lapsed: Anna's open joker request does not use
    // the new charge, and Bert's old charge no longer pays for his request.
    pass(Charges::WINDOW);
    charge(anna(), 1);
    bert().sendGame("see_others_request");
    EXPECT_EQ(anna().drain() + bert().drain(), "");
}

TEST_F(OnlineGameTest, ChatReachesTheTableOnOneLine)
{
    startGame();
    // Only the last message gets through: the others are empty, over-long or not text. Its line
    // break becomes a space, so it cannot pass for a line by Bert, and the forged sender is
    // replaced by Anna's id.
    for (const QJsonValue& message : QJsonArray{"", QString(201, 'x'), 5, "hi\nbert: I give up"})
        anna().sendGame("room_message", {{"message", message}, {"sender", bert().self.id}});
    EXPECT_EQ(anna().drain(), "chat room msg");
    EXPECT_EQ(bert().take("chat room msg"), json("{'sender': 1, 'message': 'hi bert: I give up'}"));
}

TEST_F(OnlineGameTest, TheOthersHearOfAReplacedJoker)
{
    // Chance decides who holds a joker, so games are dealt until the first player does.
    do {
        // The bots may still carry the flag from the previous deal, and startGame insists that
        // exactly one of them is on turn. The deal must also offer a word, or there would be
        // nothing to lay the joker in.
        anna().isOnTurn = bert().isOnTurn = false;
        startGame({{"numTiles", 10}});
    } while (!onTurn().self.findLetter({}) || onTurn().findWord(*words).isEmpty());
    OnlineBot& mover = onTurn();
    OnlineBot& other = offTurn();
    Letters tiles = mover.findWord(*words);
    const LetterVO real = tiles.first();
    // With 0 points the joker is laid as this letter, and the real tile stays in the hand to
    // replace it later.
    tiles.first().points = 0;
    mover.submit(tiles);
    pass(2500ms);
    // An empty move passes, which brings the turn back to the mover.
    other.submit({});
    settle();

    // The 99 points are made up. The opponent must be shown the real tile's value.
    mover.sendGame("replace_joker_request", {{"jokerXIndex", real.xIndex},
                                             {"jokerYIndex", real.yIndex},
                                             {"replacementCharacter", real.character},
                                             {"replacementPoints", 99}});
    EXPECT_EQ(other.take("update_joker")["fixedTiles"], Payloads::boardLetters({real}));
    EXPECT_FALSE(mover.drain().contains("update_joker"));
}

TEST_F(OnlineGameTest, ARejoinRestoresThePositionAndTheTimeLeft)
{
    startGame();
    OnlineBot& stayer = onTurn();
    OnlineBot& dropped = offTurn();
    stayer.move(*words);
    settle();
    // This rejoin falls into the pause after the word, before the turn has changed.
    rejoin(dropped, dropped.roomID);
    EXPECT_EQ(dropped.take("board_reset_response")["historyWords"], QJsonArray())
        << "the word's row is yet to come";
    pass(2500ms);
    disconnect(dropped);
    EXPECT_EQ(stayer.take("user_left"),
              QJsonObject({{"playerID", dropped.self.id}, {"reason", "disconnect"}}));
    stayer.drain();
    // The dropped player's turn has begun and its 60 seconds run on without them, so 40 are left
    // on return.
    pass(20s);

    // The clients lie in a deque, so adding one at the end leaves the references to the others
    // valid. The old client keeps its last letters for the comparison below.
    OnlineBot& back = connect(accountOf(dropped));
    // The running game is listed for its own player, who finds the way back through it, but not
    // for Cleo.
    EXPECT_TRUE(tablesOf(cleo()).isEmpty());
    rejoin(back, tablesOf(back).at(0)["id"].toInt());
    EXPECT_EQ(back.take("current_player_turn"),
              QJsonObject({{"playerID", back.self.id}, {"timeSecs", 40}}));
    EXPECT_EQ(back.drain(), "players_info start deal_init_letters update_bag_tiles "
                            "update_players_points board_reset_response play status user_joined");
    EXPECT_EQ(back.self.currentLetters, dropped.self.currentLetters);
    EXPECT_EQ(back.board.getMatrix(), stayer.board.getMatrix());
    EXPECT_EQ(stayer.drain(), "user_joined");

    // Ten of the 40 seconds remain, so the move still counts. The request to end the game has no
    // effect, though over 40 seconds have passed since the break, because the opponent is back.
    pass(30s);
    stayer.sendGame("finish_game_request");
    back.move(*words);
    EXPECT_EQ(back.take("submit_word_response")["errorCode"], 0);
}

TEST_F(OnlineGameTest, WhoIsLeftAloneMayEndTheGameAfterTheCountdown)
{
    startGame();
    bert().send("leave", {{"to_room_id", bert().roomID}});
    EXPECT_EQ(anna().take("user_left")["reason"], "quit");
    // The countdown is 40 seconds. A second earlier Anna's request does nothing, and Bert's does
    // nothing because he has left.
    pass(39s);
    bert().sendGame("finish_game_request");
    anna().sendGame("finish_game_request");
    EXPECT_EQ(anna().drain(), "user_left");
    pass(1s);
    anna().sendGame("finish_game_request");
    EXPECT_EQ(anna().take("game_over")["surrendWinnerID"], anna().self.id);
    EXPECT_EQ(statisticsOf(anna()).wins, 1);

    // Quitting is final, unlike a lost connection, after which a player may return.
    rejoin(bert(), bert().roomID);
    EXPECT_EQ(bert().drain(), "restore_failed");
}

TEST_F(OnlineGameTest, AnAbandonedGameIsBrokenOff)
{
    const auto brokenOff = [&] {
        const Statistics statistics = statisticsOf(anna());
        // A game broken off stays in the history but does not count as played.
        EXPECT_EQ(statistics.games, 0);
        return std::ranges::count_if(statistics.history, &PastGame::isBrokenOff);
    };
    startGame();
    create(bert());
    EXPECT_EQ(anna().take("user_left")["reason"], "old");
    // Anna is the last to leave on purpose, so the game is broken off at once, with no wait for
    // anybody's return.
    anna().send("leave", {{"to_room_id", anna().roomID}});
    settle();
    EXPECT_EQ(brokenOff(), 1);

    startGame();
    // Neither disconnect moves the clock, so the wait for a return runs in full from here: one
    // millisecond before its end nothing new is recorded.
    disconnect(anna());
    disconnect(bert());
    pass(Table::REJOIN_WAIT - 1ms);
    EXPECT_EQ(brokenOff(), 1);
    pass(1ms);
    EXPECT_EQ(brokenOff(), 2);
    EXPECT_TRUE(tablesOf(connect(accounts[0])).isEmpty());
}

// Or two players who hop from table to table would fill the server, and keep its disk busy.
TEST_F(OnlineGameTest, ATableGivenUpBeforeItsDealLeavesNothingBehind)
{
    // The first round gives the table up before any screen has opened, the second after both have
    // reported but before the deal.
    for (const bool opensScreens : {false, true}) {
        create(anna());
        const int room = anna().roomID;
        join(bert(), room);
        settle();
        if (opensScreens) {
            ready(anna());
            ready(bert());
            settle();
        }
        // Anna's new table takes her out of the old one, which stays closed to Cleo while Bert is
        // there and is gone once he leaves too.
        create(anna());
        EXPECT_EQ(join(cleo(), room), opensScreens ? 12 : 8);
        create(bert());
        EXPECT_EQ(join(cleo(), room), 11);

        // A start that was still pending for the old tables would come within this wait and leave
        // a trace in the history.
        pass(Table::READY_WAIT);
        EXPECT_TRUE(statisticsOf(anna()).history.isEmpty());
    }
}

} // namespace
