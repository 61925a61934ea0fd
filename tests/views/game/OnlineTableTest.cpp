/*
 * Runs the online table against a test that acts as the server: a real socket connects to a local
 * peer, which sends game commands and collects the frames that come back. A typical test brings
 * the table into a state with say(), acts as Ann by dragging and tapping, then checks the request
 * with sent() or the table's text. Much of it is about answers that arrive late or out of order,
 * after the turn, the rack or the board has changed. The measure there is the hand and board that
 * the server holds at the end.
 */
#include "client/core/KorvelSocket.h"
#include "client/core/utils/UtilsAPI.h"
#include "commands/Payloads.h"
#include "support/FramePeer.h"
#include "views/support/TableTest.h"

namespace {

/// Ann (7) on this device against Bob (12) in room 5, with the test as the server.
class OnlineTable : public TableTest {
protected:
    void SetUp() override
    {
        // The order matters: the peer answers pings before the socket connects, Ann's id is known
        // before the table opens, and the table is listening before the first command is sent.
        // Bob's markup, avatar path and external ID serve the checks on plain text and on the log.
        peer.answersPings = true;
        model().selfPlayerInfo.id = 7;
        model().setConnection(
            std::make_unique<KorvelSocket>("server:" + QString::number(peer.port())));
        ASSERT_TRUE(eventually([] { return model().connection()->connected(); }));
        open(Screen::TavlenGameView, {{"roomID", 5}});

        say("players_info", R"({'playersInfo':[{'id':7, 'nickname':'Ann', 'rank':3},
            {'id':12, 'nickname':'<i>Bob</i>', 'avatar':'/secret.jpg', 'externalID':'secret'}]})");
        say("start", R"({'numTiles':7, 'autoWithdraw':true, 'tilesReplacementEnabled':true,
            'jokerReplacementEnabled':true})");
        say("deal_init_letters", {{"letters", Payloads::handLetters(tilesOf("CATSOX?"))}});
        say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
    }

    /// Returns once the table has been given the command.
    void say(const QString& name, const QJsonObject& message)
    {
        QObject owner;
        bool arrived = false;
        model().connection()->addEventListener("game", &owner, [&](auto) { arrived = true; });
        peer.send("game", {{"name", name}, {"message", message}});
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(eventually([&] { return arrived; }));
        advance();
    }

    void say(const QString& name, const char* message = "{}") { say(name, json(message)); }

    QJsonObject sent(const QString& name)
    {
        // Frames are taken in order and dropped until the name matches, so asking for a later
        // request loses the earlier ones. The fallback is a message that no request has, which
        // keeps a missing frame from passing as an empty message.
        for (QJsonObject frame; !(frame = peer.take("game")).isEmpty();) {
            EXPECT_EQ(frame["to_room_id"], 5);
            if (frame["name"] == name)
                return frame["message"].toObject();
        }
        return {{"never sent", name}};
    }

    /// Lets time pass without the heartbeat running out.
    void wait(Milliseconds span)
    {
        // Goes in steps of at most 4 seconds, so 10s becomes 4, 4 and 2. The command after the
        // pong makes sure that the pong has been received too before more time passes, since
        // frames arrive in order.
        for (; span > 0ms; span -= 4s) {
            advance(std::min<Milliseconds>(span, 4s));
            peer.send("pong");
            say("keep alive");
        }
    }

    /// Ann lays AT after the C of `board` and presses ✓, and her turn runs out while the word is
    /// still on its way.
    void holdUpAWord(const Letters& board, const QString& hand = "CATSOX?")
    {
        say("board_reset_response", {{"boardLetters", Payloads::boardLetters(board)},
                                     {"myLetters", Payloads::handLetters(tilesOf(hand))}});
        say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
        say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
        lay(across(7, 7, "AT"));
        tap("enterButton");
        say("timeout");
        say("current_player_turn", "{'playerID':12, 'timeSecs':60}");
    }

    /// The rack's tiles in alphabetical order, once every pop-up is closed.
    QString sortedRack()
    {
        // A refusal may have raised an alert that lies over the table. In the sorted text a joker
        // comes first, because '?' precedes the capital letters.
        while (shows("alert"))
            tap("alertBtn");
        QString shown = rack().remove('.');
        std::ranges::sort(shown);
        return shown;
    }

    FramePeer peer;
};

TEST_F(OnlineTable, AnnouncesItselfAndSaysGoodbye)
{
    EXPECT_EQ(sent("letters_list"), QJsonObject());
    advance(700ms);
    EXPECT_EQ(peer.take("ready"), json("{'to_room_id':5}"));

    open(Screen::TavlenGameView, {{"roomID", 6}, {"isRestore", true}});
    advance(700ms);
    EXPECT_EQ(peer.take("ready"), json("{'roomID':6, 'to_room_id':6}"));
    say("letter_response", "{'letterCharacter':'E', 'letterPoints':1}");
    EXPECT_EQ(rack(), "E") << "applied once, to the table that shows";

    view<TavlenGameView>().quit();
    EXPECT_EQ(peer.take("leave"), json("{'to_room_id':6}"));
    EXPECT_EQ(model().currentViewClassName(), "LoggedLobbyView");
}

TEST_F(OnlineTable, ShowsThePlayersOnceAndKeepsTheirAccountsOutOfTheLog)
{
    EXPECT_EQ(textOf("playerCard2/name"), "<i>Bob</i>");
    EXPECT_EQ(items("playerCard1/litStar").size(), 3);
    EXPECT_EQ(web.requests.last().url, "http://" + Config::VELKOR_HOST + "/secret.jpg");
    EXPECT_FALSE(UtilsAPI::traceTexts().contains("secret"));
    EXPECT_TRUE(UtilsAPI::traceTexts().contains(
        R"(_handleCommand:players_info       |{"playersInfo":[{"id":7)"));

    // Points are matched by player ID, not by position, so Ann gets 4. The new list then drops
    // Bob, keeps Ann's points and starts Cy at 0; Cy's avatar is no web address and is not
    // requested.
    say("update_players_points", "{'playerIDs':[12, 7], 'playerPoints':[30, 4]}");
    say("players_info", R"({'playersInfo':[{'id':7, 'nickname':'Ann'},
        {'id':3, 'nickname':'Cy', 'avatar':'file:///http.png'}]})");
    EXPECT_EQ(textsIn("playerHolder"), "Ann|4|Cy|0");
    EXPECT_EQ(web.requests.size(), 1);

    // The same list twice must replace, not add: the picker offers A and B once, and leaves the
    // joker out.
    for (int i = 0; i < 2; ++i)
        say("letters_list_response", {{"letters", Payloads::handLetters(tilesOf("AB?"))}});
    lay(across(7, 7, "e"));
    tap("enterButton");
    EXPECT_EQ(textsIn("jokerPicker"), "Select joker letter|A|1|B|3");
}

TEST_F(OnlineTable, ALargerHandLeavesTheBoardLessHeight)
{
    // The factor stays at 0.66 up to 7 tiles, grows by 0.01 for each further one and stops at 0.69
    // from 10 on. The comparison is exact, so a rounding error in the calculation would fail it.
    const std::pair<int, double> factors[] = {{3, 0.66}, {7, 0.66},  {8, 0.67},
                                              {9, 0.68}, {10, 0.69}, {12, 0.69}};
    for (const auto& [numTiles, factor] : factors) {
        say("start", {{"numTiles", numTiles}});
        EXPECT_EQ(table().match.boardScaleFactor(), factor) << numTiles;
    }
}

TEST_F(OnlineTable, DelaysOrDropsACommandAsItsPayloadSays)
{
    // A timeout counts in milliseconds, even when it comes as a string: '2000' holds GAME OVER
    // back until exactly 2000. Neither of the decreasingPoints messages changes the status text.
    say("status", "{'status':'gameOver', 'timeout':'2000'}");
    say("status", "{'status':'startGame', 'timeout':0.5}");
    say("status", "{'status':'decreasingPoints', 'extra':1}");
    say("status", "{'status':'decreasingPoints', 'extra':1, 'timeout':5}");
    advance(1999ms);
    EXPECT_EQ(textOf("status"), "The game is starting");
    advance(1ms);
    EXPECT_EQ(textOf("status"), "GAME OVER");

    say("wrong_spell", "{'wrong':'teh', 'correct':'the'}");
    advance(300ms);
    EXPECT_EQ(textsIn("correctWord"), "the");
    advance(2600ms);
    EXPECT_FALSE(shows("correctWord"));
}

TEST_F(OnlineTable, ExplainsEachRefusal)
{
    const std::tuple<const char*, int, const char*> refusals[] = {
        {"submit_word_response", 26, "It is not your turn"},
        {"submit_word_response", 27, "Invalid word"},
        {"submit_word_response", 28, "The word must be in one row or column"},
        {"submit_word_response", 29, "There is no word"},
        {"submit_word_response", 31, ""},
        {"submit_word_response", 32, "The word must go through the center"},
        {"submit_word_response", 33, "The word must be connected to other words"},
        {"submit_word_response", 39, "You skip this turn because you swapped letter"},
        {"letter_response", 21, "|You have enough letters"},
        {"letter_response", 40, ""},
        {"swap_response", 24, "|The bag is empty. You cannot swap letters"},
        {"swap_response", 25, "|You cannot swap letters now"},
        {"replace_joker_response", 34, "|Can't replace the joker. This is not joker"},
        {"word_description_response", 0, "|No description for this word"},
    };
    // A leading bar means an alert without a title; text without one belongs to the status line,
    // and an empty text means that the code is passed over in silence. Status and alert are
    // compared as one text, so the wait must let the last status disappear first.
    for (const auto& [name, code, text] : refusals) {
        say(name, QJsonObject{{"errorCode", code}});
        EXPECT_EQ(textOf("status") + alertText(), text) << name << code;
        if (shows("alert"))
            tap("alertBtn");
        wait(2s);
    }
}

TEST_F(OnlineTable, OnlyTheTilesThatWereSentAreCommitted)
{
    lay(down(7, 8, "T") + down(7, 7, "A"));
    tap("enterButton");
    EXPECT_EQ(sent("submit_word_request")["word"], Payloads::boardLetters(down(7, 7, "AT")));

    // While the answer is pending, A is moved away and another tile is laid. The answer puts A and
    // T on the squares that were sent, and X stays an uncommitted tile.
    drag(squarePoint({7, 7}), squarePoint({5, 5}));
    tap("passButton");
    tap("repoButton");
    lay(across(6, 5, "X"));
    say("submit_word_response", {{"successWords", Payloads::boardLetters(down(7, 7, "AT"))}});
    EXPECT_EQ(board(), "X@6,5* A@7,7 T@7,8");
}

TEST_F(OnlineTable, AWordThatCameTooLateBlocksNothing)
{
    lay(across(7, 7, "AT"));
    tap("enterButton");
    say("timeout");
    EXPECT_EQ(board() + rack(), "CATSOX?");
    // No answer to the first word ever comes, and still tiles can be laid and moved in the next
    // turn.
    say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
    lay(across(7, 7, "A"));
    drag(squarePoint({7, 7}), squarePoint({7, 5}));
    EXPECT_EQ(board(), "A@7,5*");
}

TEST_F(OnlineTable, AWordHeldUpUntilTheNextOwnTurnIsLaidAsTheServerTookIt)
{
    say("board_reset_response", {{"boardLetters", Payloads::boardLetters(across(6, 7, "C"))}});
    say("letters_list_response", {{"letters", Payloads::handLetters(tilesOf("S"))}});
    lay(across(7, 7, "ATs"));
    tap("enterButton");
    tap("joker_S");
    say("timeout");
    say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
    // Both tiles are in the way of the late answer: X occupies a square of the word, and T is one
    // of its letters. X has to return to the rack, while T has to leave (8,5) for the word, which
    // uses up A, T and the joker.
    lay(across(7, 7, "X") + across(8, 5, "T"));

    say("submit_word_response", {{"successWords", Payloads::boardLetters(across(6, 7, "CATs"))}});
    EXPECT_EQ(board(), "C@6,7 A@7,7 T@8,7 s@9,7");
    EXPECT_TRUE(std::ranges::is_permutation(rack().remove('.'), QString("CSOX")));
}

TEST_F(OnlineTable, ASwapAcrossAHeldUpWordLeavesTheRackAsTheServerHasIt)
{
    // With code 0 the tile named is the one drawn; with a refusal it is the one offered, coming
    // back.
    const auto swapped = [](const char* tile, int code) {
        return QJsonObject{{"errorCode", code},
                           {"letterChar", tile},
                           {"letterPoints", tilesOf(tile).first().points},
                           {"letterIsVowel", tilesOf(tile).first().isVowel}};
    };
    const QJsonObject accepted{{"successWords", Payloads::boardLetters(across(6, 7, "CAT"))}};
    const QJsonObject skipped{{"errorCode", 39}};
    // The answers in the order in which they come, and the hand that the server then holds.
    const struct {
        const char* offered;
        std::vector<std::pair<const char*, QJsonObject>> answers;
        QString laid;
        QString hand;
    } cases[] = {
        {"A",
         {{"submit_word_response", accepted}, {"swap_response", swapped("A", 25)}},
         "C@6,7 A@7,7 T@8,7",
         "?CENOSX"},
        {"A",
         {{"swap_response", swapped("A", 25)}, {"submit_word_response", accepted}},
         "C@6,7 A@7,7 T@8,7",
         "?CENOSX"},
        {"S",
         {{"submit_word_response", accepted}, {"swap_response", swapped("S", 25)}},
         "C@6,7 A@7,7 T@8,7",
         "?CENOSX"},
        {"A",
         {{"swap_response", swapped("Q", 0)}, {"submit_word_response", skipped}},
         "C@6,7",
         "?COQSTX"},
    };
    // In the first three cases CATSOX? loses A and T to the word and gains E and N, which makes
    // ?CENOSX. A refused A must therefore not return, whichever answer comes first, while a
    // refused S must. In the last case the word is skipped and the swap granted, so just the A
    // becomes Q: ?COQSTX.
    for (const auto& [offered, answers, laid, hand] : cases) {
        SCOPED_TRACE(std::string(offered) + " then " + answers.front().first);
        // Meanwhile the other player's turn goes by.
        holdUpAWord(across(6, 7, "C"));
        drag(rackPoint(offered), pointOf(item("repoButton")));
        say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(down(6, 8, "ON"))}});
        advance(2100ms);
        say("current_player_turn", "{'playerID':7, 'timeSecs':60}");

        for (const auto& [name, answer] : answers) {
            say(name, answer);
            // New tiles are dealt only for an accepted word, directly after its answer.
            if (name == QString("submit_word_response") && !answer.contains("errorCode")) {
                say("letter_response", "{'letterCharacter':'E', 'letterPoints':1}");
                say("letter_response", "{'letterCharacter':'N', 'letterPoints':1}");
            }
        }
        EXPECT_EQ(sortedRack(), hand);
        EXPECT_EQ(board().remove(" O@6,8 N@6,9"), laid);
    }
}

TEST_F(OnlineTable, AJokerReplacementAcrossAHeldUpWordLeavesTheRackAsTheServerHasIt)
{
    // In the next turn the held word's A replaces the board's joker.
    holdUpAWord(across(6, 7, "C") + across(2, 2, "a"));
    say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
    // The board shows A in place of the joker until the host answers. By then the word has used
    // that A, so undoing the replacement must restore the joker on (2,2) without giving Ann either
    // a second joker or an A.
    drag(rackPoint("A"), squarePoint({2, 2}));

    // The host takes the word first, and then refuses the replacement: the A is on the board.
    say("submit_word_response", {{"successWords", Payloads::boardLetters(across(6, 7, "CAT"))}});
    say("letter_response", "{'letterCharacter':'E', 'letterPoints':1}");
    say("letter_response", "{'letterCharacter':'N', 'letterPoints':1}");
    say("replace_joker_response", "{'errorCode':26}");
    EXPECT_EQ(sortedRack(), "?CENOSX");
    EXPECT_TRUE(board().contains("a@2,2")) << board().toStdString();
}

TEST_F(OnlineTable, RequestsForAHeldUpWordsLetterLeaveTheRackAsTheServerHasIt)
{
    // The held word takes an A, and in her next turn Ann offers her A's, to the bag or to the
    // board's joker. The host refills her hand at once, and then answers each request in order: it
    // refuses one that comes before her turn opens there, or that finds no A left in her hand.
    const auto swapped = [](const char* tile, int code) {
        return std::pair<const char*, QJsonObject>{
            "swap_response",
            {{"errorCode", code},
             {"letterChar", tile},
             {"letterPoints", tilesOf(tile).first().points},
             {"letterIsVowel", tilesOf(tile).first().isVowel}}};
    };
    const auto replaced = [](int code) {
        return std::pair<const char*, QJsonObject>{"replace_joker_response", {{"errorCode", code}}};
    };
    const auto refused = swapped("A", 25);
    const auto granted = [&](const char* drawn) { return swapped(drawn, 0); };
    // Hands follow from the counts. AATSOX? less the word's A and T, plus E and N, is ?AENOSX. One
    // granted swap turns that A into Q; a granted replacement turns it into a second joker; two
    // refusals leave it. That single A must come back once, although two were offered.
    const struct {
        const char* what;
        const char* dealt;
        QStringList targets;
        const char* refill;
        bool laysTheRefillsA = false;
        std::vector<std::pair<const char*, QJsonObject>> answers;
        QString hand;
        const char* joker;
    } cases[] = {
        // clang-format off
        {"the newer finds none left", "AATSOX?", {"bag", "bag"}, "EN", false,
            {granted("Q"), refused}, "?ENOQSX", "a@2,2"},
        {"the newer, for the joker, finds none left", "AATSOX?", {"bag", "joker"}, "EN", false,
            {granted("Q"), replaced(35)}, "?ENOQSX", "a@2,2"},
        {"the newer, after the joker, finds none left", "AATSOX?", {"joker", "bag"}, "EN", false,
            {replaced(0), refused}, "??ENOSX", "A@2,2"},
        {"the older comes too soon", "AATSOX?", {"bag", "bag"}, "EN", false,
            {refused, granted("Q")}, "?ENOQSX", "a@2,2"},
        {"the older, for the joker, comes too soon", "AATSOX?", {"joker", "bag"}, "EN", false,
            {replaced(26), granted("Q")}, "?ENOQSX", "a@2,2"},
        {"both come too soon", "AATSOX?", {"bag", "bag"}, "EN", false,
            {refused, refused}, "?AENOSX", "a@2,2"},
        {"the refill brings an A for both", "AATSOX?", {"bag", "bag"}, "AN", false,
            {granted("Q"), granted("Z")}, "?NOQSXZ", "a@2,2"},
        {"the refill brings an A for the only one", "CATSOX?", {"bag"}, "AN", false,
            {granted("Q")}, "?CNOQSX", "a@2,2"},
        {"the refill's A is on the board by then", "CATSOX?", {"bag"}, "AN", true,
            {granted("Q")}, "?CNOQSX", "a@2,2"},
        // clang-format on
    };
    for (const auto& [what, dealt, targets, refill, laysTheRefillsA, answers, hand, joker] :
         cases) {
        SCOPED_TRACE(what);
        holdUpAWord(across(6, 7, "C") + across(2, 2, "a"), dealt);
        say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(down(6, 8, "ON"))}});
        advance(2100ms);
        say("current_player_turn", "{'playerID':7, 'timeSecs':60}");
        // The A is looked up anew each time, so a second request takes another tile than the
        // first.
        for (const QString& target : targets)
            drag(rackPoint("A"),
                 target == "bag" ? pointOf(item("repoButton")) : squarePoint({2, 2}));

        say("submit_word_response",
            {{"successWords", Payloads::boardLetters(across(6, 7, "CAT"))}});
        for (const QChar tile : QString(refill)) {
            say("letter_response", {{"letterCharacter", QString(tile)},
                                    {"letterPoints", tilesOf(tile).first().points}});
        }
        // The A that the granted swap takes is now a laid tile, so it has to disappear from the
        // board, which is why no star may remain below.
        if (laysTheRefillsA)
            lay(across(10, 10, "A"));
        for (const auto& [name, answer] : answers)
            say(name, answer);
        EXPECT_EQ(sortedRack(), hand);
        EXPECT_TRUE(board().contains(joker)) << board().toStdString();
        EXPECT_FALSE(board().contains('*')) << "placed: " << board().toStdString();
    }
}

TEST_F(OnlineTable, AnotherPlayersReplacementHoldsWhateverItOvertakes)
{
    const auto replaced = [this](const Letters& tiles) {
        say("update_joker", {{"fixedTiles", Payloads::boardLetters(tiles)}});
    };
    say("board_reset_response", {{"boardLetters", Payloads::boardLetters(across(7, 7, "a"))}});
    drag(rackPoint("A"), squarePoint({7, 7}));
    // Bob's replacement overtakes the refusal of Ann's. Undoing hers must give back her A but not
    // the joker, as the square now holds Bob's A.
    replaced(across(7, 7, "A"));
    say("replace_joker_response", "{'errorCode':35}");
    EXPECT_EQ(board() + rack(), "A@7,7CATSOX?");

    say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(across(8, 7, "t"))}});
    // Bob's t is still waiting to be laid when its replacement comes, so the change must be kept
    // until the tile is there.
    replaced(across(8, 7, "T"));
    advance(600ms);
    EXPECT_EQ(board(), "A@7,7 T@8,7");
}

TEST_F(OnlineTable, AnotherPlayersWordFliesInOnceTheBoardHasZoomedOut)
{
    say("current_player_turn", "{'playerID':12, 'timeSecs':60}");
    lay(across(7, 7, "X"));
    // Ann holds the X that lies on a square of Bob's word. Until 600 ms nothing moves; then the
    // word takes the square, X returns to the rack, and letting go of it afterwards must not lay
    // it again.
    touchDown(squarePoint({7, 7}), MOUSE);
    say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(across(7, 7, "gO"))}});
    advance(599ms);
    EXPECT_EQ(board(), "X@7,7*");
    advance(1ms);
    touchUp(squarePoint({2, 2}), MOUSE);
    EXPECT_EQ(board() + rack(), "g@7,7 O@8,7CATSOX?");
    EXPECT_LT(pointOf(item("boardTile")).y(), squarePoint({8, 3}).y());
    advance(2100ms);
    EXPECT_EQ(pointOf(item("boardTile")), squarePoint({8, 7}));

    // Just the joker g is replaced. The Z is ignored, because the O on its square is no joker.
    say("update_joker", {{"fixedTiles", Payloads::boardLetters(across(7, 7, "GZ"))}});
    EXPECT_EQ(board(), "G@7,7 O@8,7");
}

TEST_F(OnlineTable, AnotherPlayersWordSetsOffFromTheMiddleOfTheirCard)
{
    const QQuickItem& card = item("playerCard2");
    const QPointF middle = card.position() + QPointF(card.width(), card.height()) / 2;
    say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(across(7, 7, "O"))}});
    // The card's place in its row, taken as a point of the board.
    const QPointF start = pointOf(item("boardTile"), {0, 0}) - pointOf(item("boardGroup"), {0, 0});
    EXPECT_NEAR(start.x(), middle.x(), 1);
    EXPECT_NEAR(start.y(), middle.y(), 1);
}

TEST_F(OnlineTable, ARefusedJokerReplacementIsUndone)
{
    say("board_reset_response", {{"boardLetters", Payloads::boardLetters(across(7, 7, "a"))}});
    drag(rackPoint("A"), squarePoint({7, 7}));
    // The A is shown on the board at once, but its slot stays empty: unlike in a local game, the
    // joker is not handed over before the server agrees.
    EXPECT_EQ(board() + rack(), "A@7,7C.TSOX?");
    EXPECT_EQ(sent("replace_joker_request"), json(R"({'jokerXIndex':7, 'jokerYIndex':7,
        'replacementCharacter':'A', 'replacementPoints':1, 'replacementIsVowel':true})"));
    say("replace_joker_response", "{'errorCode':26}");
    EXPECT_EQ(board() + rack(), "a@7,7CATSOX?");

    // A joker of the move being laid is not for replacing.
    say("letters_list_response", {{"letters", Payloads::handLetters(tilesOf("S"))}});
    lay(across(7, 5, "s"));
    tap("enterButton");
    tap("joker_S");
    say("submit_word_response", "{'errorCode':30}");
    // The s is still an uncommitted tile, so the drop counts as an ordinary one on a taken square
    // and S goes to the free square beside it.
    drag(rackPoint("S"), squarePoint({7, 5}));
    EXPECT_EQ(board(), "s@7,5* a@7,7 S@8,5*");

    say("current_player_turn", "{'playerID':12, 'timeSecs':60}");
    drag(rackPoint("A"), squarePoint({7, 7}));
    EXPECT_EQ(rack(), "CAT.OX");
}

TEST_F(OnlineTable, EachBalloonEmptiesAfterItsOwnMessage)
{
    say("chat room msg", "{'sender':12, 'message':'<b>hi'}");
    wait(2s);
    say("chat room msg", "{'sender':7, 'message':'hello'}");
    // Five seconds after Bob's message and three after Ann's, hers must still be there: the first
    // balloon running out must not empty the second.
    wait(3s);
    EXPECT_EQ(textOf("baloon1"), "hello");
    wait(2400ms);
    EXPECT_FALSE(shows("baloon1") || shows("baloon2"));

    chooseFromMenu("chatButton");
    EXPECT_EQ(textOf("chatHistoryTA"), "<i>Bob</i> (09:05): <b>hi\nAnn (09:05): hello\n");
    type("chatInput", QString(201, 'x'));
    press(Qt::Key_Return);
    // The limit is 200 characters. The first Return, with 201, sends nothing; otherwise the longer
    // text would be the first frame found below.
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(sent("room_message")["message"], QString(200, 'x'));
    EXPECT_EQ(textOf("chatInput"), "");
}

TEST_F(OnlineTable, APlayerLeftAloneMayEndTheGameAfterTheCountdown)
{
    say("user_left", "{'playerID':12, 'reason':'disconnect'}");
    EXPECT_EQ(textOf("status"), "<i>Bob</i> was disconnected");
    say("user_joined", "{'playerID':12}");
    EXPECT_FALSE(shows("endButton"));
    EXPECT_TRUE(shows("playerCard2/onlineMark"));

    say("user_left", "{'playerID':12, 'reason':'quit'}");
    // The countdown takes 40 seconds, and the button shows what is left but stays disabled until
    // it is over.
    wait(39s);
    EXPECT_EQ(textOf("endButton"), "End 1");
    EXPECT_FALSE(item("endButton").isEnabled());
    wait(1s);
    tap("endButton");
    EXPECT_EQ(sent("finish_game_request"), QJsonObject());

    // Ann wins because Bob gave up, so she is listed first in spite of -3 points against 40.
    say("update_players_points", "{'playerIDs':[7, 12], 'playerPoints':[-3, 40]}");
    say("game_over", "{'surrendWinnerID':7}");
    wait(1500ms);
    EXPECT_EQ(textsIn("winnerRow"), "Ann|-3 points|<i>Bob</i>|40 points");
    EXPECT_EQ(audio.played.last(), "gameOver");
}

TEST_F(OnlineTable, AFailedRestoreLeadsBackToTheLobby)
{
    say("restore_failed");
    EXPECT_EQ(textOf("status"), "Restoring game has failed");
    // The message stays readable for exactly three seconds before the view changes.
    advance(2999ms);
    EXPECT_EQ(model().currentViewClassName(), "TavlenGameView");
    advance(1ms);
    EXPECT_EQ(model().currentViewClassName(), "LoggedLobbyView");
}

} // namespace
