/*
 * Brings the game table into states that strain its layout, such as wide names, open panels, loose
 * tiles and a word in flight, and hands each to inspect under a name. The tests run once for every
 * look. The solo tests play a few turns against robots first, while the online test feeds its
 * messages straight to CommandHandler. State builds up through a test, so the order of its steps
 * matters.
 */
#include "commands/Payloads.h"
#include "controller/CommandHandler.h"
#include "views/support/TableTest.h"

#include <QScopedValueRollback>

namespace {

class TableLooks : public InEveryLook<TableTest> {
protected:
    // The tests overwrite entry 0 of the shared name list, and this puts the old list back when
    // the fixture is destroyed.
    QScopedValueRollback<QStringList> m_names{SinglePlayerServer::playerNames()};

    /// Lets the robots fill the board a little, then waits for the player's turn.
    void startSolo(QJsonObject params)
    {
        params.insert("isSinglePlayer", true);
        params.insert("lang", Texts::lang());
        params.insert("boardType", "classic");
        params.insert("timeToThink", 120);
        params.insert("robotLevel", 2);
        params.insert("dictionaryUseEnabled", true);
        params.insert("tilesReplacementEnabled", true);
        open(Screen::TavlenGameView, params);
        // The player passes three times; after each pass the clock moves in steps of 4 s until the
        // enabled button shows that the turn has come back.
        for (int round = 0; round < 3; ++round) {
            tap("passButton");
            while (!item("passButton").isEnabled())
                advance(4s);
        }
        advance(2s);
    }

    void inspectPanel(const QString& name)
    {
        advance(200ms);
        inspect(name);
        tap("closeBtn");
    }

    static void say(const QString& name, const QJsonObject& message)
    {
        CommandHandler::getInstance().handleCommand(name, message);
    }
};

INSTANTIATE_TEST_SUITE_P(, TableLooks, everyLook, testing::PrintToStringParamName());

TEST_P(TableLooks, TwoPlayersAndEachZoom)
{
    SinglePlayerServer::playerNames()[0] = Texts::Get("Player");
    startSolo({{"numPlayers", 2}, {"numTiles", 7}});
    say("status", {{"status", "playerTurn"}});
    inspect("table-two");

    // One tile is dropped for good, then a second is held over the neighbouring square, so that
    // the inspection happens with the mouse still down.
    drag(slotPoint(1), squarePoint({5, 9}));
    touchDown(slotPoint(3), MOUSE);
    touchMove(squarePoint({6, 9}, {0.7, 0.3}), MOUSE);
    advance(200ms);
    inspect("table-zoom2");
    touchUp(squarePoint({6, 9}), MOUSE);
    tap("enterButton");
    table().zoom.zoomIn(table().zoom.toBoard(squarePoint({6, 9})));
    advance(200ms);
    inspect("table-zoom3");
}

TEST_P(TableLooks, FourPlayersAndEachPanel)
{
    SinglePlayerServer::playerNames()[0] = "Wilhelmina Maxim";
    startSolo({{"numPlayers", 4}, {"numTiles", 10}, {"vowelConsonantBagsEnabled", true}});
    say("update_history", json("{'playerID':-2, 'wordString':'WWMMWWMMWW', 'wordPoints':114}"));
    say("status", {{"status", "turnSkipped"}});
    advance(800ms);
    tap("repoButton");
    inspect("table-four");
    tap("menuButton");
    inspect("table-menu");
    tap("historyButton");
    inspectPanel("history");

    chooseFromMenu("dictionaryButton");
    // Yields exactly two characters to search for: "CAT" gives "CA", and an empty word is padded
    // to "aa". Entry 1 must exist, so the turns played in startSolo have to come first.
    type("searchWordTI", hostState().history.at(1).word.left(2).leftJustified(2, 'a'));
    tap("searchButton");
    inspectPanel("dictionary");

    // With one coin the bag sneak is affordable and the look at the others is not, so both states
    // of an extra are in one inspection.
    model().setMyCoins(1);
    chooseFromMenu("extrasButton");
    inspect("extras");
    tap("bagSneakBtn");
    web.reply("20");
    inspectPanel("bag");
    table().extras.onSeeOthers();
    web.reply("18");
    inspectPanel("others");

    table().moves.setShowJokerSelector(true);
    advance(200ms);
    inspect("joker");
    say("game_over", {});
    advance(1800ms);
    inspect("game-over");
    view<TavlenGameView>().onBug();
    inspect("bug-report");
}

TEST_P(TableLooks, Online)
{
    // Set before any message arrives, so that player 7 below is the user and player 12 the
    // opponent, and each side gets a chat message.
    model().selfPlayerInfo.id = 7;
    open(Screen::TavlenGameView, {{"roomID", 5}});
    say("players_info", json(R"({'playersInfo':[{'id':7, 'nickname':'Wilhelmina_Maxim', 'rank':4},
        {'id':0, 'nickname':''}]})"));
    inspect("table-waiting");
    say("players_info", json(R"({'playersInfo':[{'id':7, 'nickname':'Wilhelmina_Maxim', 'rank':4},
        {'id':12, 'nickname':'boris', 'rank':6}]})"));
    say("start", {{"numTiles", 8}});
    say("board_reset_response", {{"myLetters", Payloads::handLetters(tilesOf("QUIZ?NGS"))},
                                 {"boardLetters", Payloads::boardLetters(across(4, 7, "HARbOR"))}});
    advance(2s);
    say("chat room msg", {{"sender", 7}, {"message", "Good luck!"}});
    say("chat room msg", {{"sender", 12}, {"message", QString("a long story ").repeated(15)}});
    say("wrong_spell", {{"correct", "harbour"}});
    say("status", {{"status", "startGame"}});
    advance(300ms);
    inspect("table-balloons");
    advance(6s);
    say("user_left", json("{'playerID':12, 'reason':'error'}"));
    inspect("table-left-alone");
    chooseFromMenu("chatButton");
    inspectPanel("chat");

    say("new_word", {{"playerID", 12}, {"word", Payloads::boardLetters(down(10, 2, "BIRD"))}});
    // Kept short so that the word is inspected while it is still on its way to the board.
    advance(50ms);
    inspect("table-word-flight");
}

} // namespace
