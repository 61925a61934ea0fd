#include "Config.h"
#include "support/TinyWordList.h"
#include "views/support/TableTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

const QString FAILURE = "|The operation failed. Please try again";

class LocalGame : public TableTest {
protected:
    void resumeSharedGame() { resume({.options = {.isPassToPlayer = true}}); }

    // Optional so that a test can put another word list in its place with emplace().
    std::optional<TinyWordList> words{"at cat cats scat taco"};
};

TEST_F(LocalGame, AWordIsJudgedScoredAndListed)
{
    resume({});
    EXPECT_EQ(textOf("status"), "Your turn");
    lay(across(7, 7, "C") + across(8, 8, "T"));
    tap("enterButton");
    EXPECT_EQ(textOf("status"), "The word must be in one row or column");
    tap("repoButton");

    lay(across(7, 7, "XT"));
    tap("enterButton");
    EXPECT_EQ(items("glowFail").size(), 2);
    EXPECT_EQ(audio.played.last(), "wordError");
    tap("repoButton");

    lay(across(8, 7, "T") + across(6, 7, "Ca"));
    tap("enterButton");
    tap("joker_A");
    EXPECT_EQ(board(), "C@6,7 a@7,7 T@8,7");
    EXPECT_EQ(items("glowSuccess").size(), 3);
    // The three tiles used are replaced from the bag at once, while the turn passes on only after
    // the word has been shown.
    EXPECT_EQ(rack().count('N'), 3);
    EXPECT_FALSE(item("enterButton").isEnabled() || item("passButton").isEnabled());

    advance(2500ms);
    EXPECT_FALSE(shows("glowSuccess"));
    EXPECT_EQ(textsIn("playerCard1/pointsBadge"), "8");
    EXPECT_EQ(textOf("playerCard1/score"), "8");
    EXPECT_EQ(textOf("status"), "P1 is on turn");

    chooseFromMenu("historyButton");
    EXPECT_EQ(textsIn("historyRow"), "P0|CAT : 8 points");
    tap("infoButton");
    EXPECT_FALSE(item("infoButton").isEnabled());
    // The reply is 600 characters long, and the alert cuts it to 450 after the word as its title.
    web.reply(QByteArray(600, 'x'), "/word/CAT");
    EXPECT_EQ(alertText(), "CAT|" + QString(450, 'x'));
}

TEST_F(LocalGame, ATileDroppedOnTheBagIsSwappedOnce)
{
    resumeSharedGame();
    const QQuickItem& bag = item("repoButton");
    drag(rackPoint("C"), pointOf(bag));
    EXPECT_EQ(rack(), "CATSOX?") << "a restored hand counts as swapped for one turn";
    tap("passButton");

    // Two different tiles may go in one turn, here dropped on opposite corners of the bag. The
    // drawn tiles take the same slots, 3 and 4, so DOG and the last EE stay put. Slot 3 then holds
    // a drawn tile, which is not swapped again.
    for (const QPointF corner : {QPointF(0, 0), QPointF(1, 1)})
        drag(rackPoint("E"), pointOf(bag, corner));
    EXPECT_EQ(rack().left(3) + rack().right(2), "DOGEE");
    EXPECT_EQ(audio.played.count("swapTile"), 2);
    EXPECT_EQ(textOf("status"), "You skip this turn because you swapped letter");
    drag(slotPoint(3), pointOf(bag));
    EXPECT_EQ(audio.played.count("swapTile"), 2);
}

TEST_F(LocalGame, ATileDroppedBesideTheBagTakesItsPlaceInTheRackBeforeItGoes)
{
    resumeSharedGame();
    tap("passButton");
    ASSERT_EQ(rack(), "DOGEEEE");
    const QQuickItem& bag = item("repoButton");
    // The swap zone's top, where a dropped tile still touches the rack: the rack is one tile high.
    const int y = pointOf(bag, {0, 0}).y() + 1;
    // At 1.5 rack heights a tile's centre is half a tile below the rack, so a tile dropped higher
    // than that still overlaps it.
    ASSERT_LT(y, pointOf(item("lettersContainer"), {0, 1.5}).y());

    // Just right of the bag the drop first counts as a move within the rack: G changes places with
    // O, giving DGOEEEE, and is then swapped for N in slot 1. The next drop, over the bag,
    // replaces O in its own slot 2.
    drag(slotPoint(2), {pointOf(bag, {1, 0}).x() + 6, y});
    EXPECT_EQ(rack(), "DNOEEEE");
    drag(slotPoint(2), {pointOf(bag, {0.3, 0}).x(), y});
    EXPECT_EQ(rack(), "DNNEEEE") << "over the bag itself it is only swapped";
    EXPECT_EQ(audio.played.count("swapTile"), 2);
}

TEST_F(LocalGame, TwoBagsAreDrawnFromOneTileAtATime)
{
    resume(
        {.hands = {"CATSO", "DOG"}, .bag = "EN", .options = {.vowelConsonantBagsEnabled = true}});
    tap("repoButton");
    EXPECT_EQ(textsIn("otherBags"), "Vowel|1|Cons.|1");
    tap("vowelsRepoButton");
    EXPECT_FALSE(shows("otherBags"));
    tap("repoButton");
    tap("vowelsRepoButton");
    EXPECT_EQ(alertText(), "|No more letters");
    tap("alertBtn");
    tap("repoButton");
    tap("consonantRepoButton");
    EXPECT_EQ(rack(), "CATSOEN");
    EXPECT_EQ(textOf("repoButton"), "0");
}

TEST_F(LocalGame, ATurnThatEndsUnderTheHandLeavesNothingToTheNextPlayer)
{
    resumeSharedGame();
    lay(across(7, 7, "aT"));
    tap("enterButton");
    ASSERT_TRUE(shows("jokerPicker"));
    // A turn lasts 60 seconds. With 11 left the warning has sounded once and the timer is red; at
    // 60 the joker picker closes and the laid tiles go home before the other hand is shown.
    advance(49s);
    EXPECT_EQ(audio.played.count("noTime"), 1);
    EXPECT_EQ(item("timerText").property("color"), QColor(Qt::red));
    advance(11s);
    EXPECT_FALSE(shows("jokerPicker"));
    EXPECT_EQ(board() + rack(), "DOGEEEE");

    touchDown(rackPoint("D"), MOUSE);
    advance(60s);
    EXPECT_FALSE(shows("draggedTile"));
    touchUp(squarePoint({7, 7}), MOUSE);
    EXPECT_EQ(board() + rack(), "CATSOX?");

    // Tiles laid while the accepted word is still being shown.
    lay(across(7, 7, "AT"));
    tap("enterButton");
    // The X is not part of the accepted word, so it is taken off the board when the turn passes.
    lay(across(7, 8, "X"));
    advance(2500ms);
    EXPECT_EQ(board() + rack(), "A@7,7 T@8,7DOGEEEE");
}

TEST_F(LocalGame, TheDictionaryIsThereOnlyWhenAllowed)
{
    resume({});
    chooseFromMenu("dictionaryButton");
    type("searchWordTI", "c");
    tap("searchButton");
    EXPECT_FALSE(shows("dictionaryRow"));
    type("searchWordTI", "CA");
    press(Qt::Key_Return);
    // Words that begin with the letters come first, then a line of dashes, then words that have
    // them further in. Case does not matter, and a single letter finds nothing.
    EXPECT_EQ(textsIn("dictionaryRow"), "cat|cats|" + QString(27, '-') + "|scat");

    resume({.options = {.dictionaryUseEnabled = false}});
    tap("menuButton");
    EXPECT_EQ(textsIn("additionalMenu"), "HISTORY|EXTRAS|REPORT BUG|GO BACK");
    tap("status", {0.1, 0.5});
    EXPECT_FALSE(shows("additionalMenu"));
}

TEST_F(LocalGame, AnExtraIsPaidForOrLooksDisabled)
{
    resume({.bag = "NQ"});
    model().setMyCoins(1);
    chooseFromMenu("extrasButton");
    EXPECT_EQ(textsIn("price") + ' ' + textOf("balance"), "1|2 coins: 1");
    EXPECT_FALSE(item("jokerBtn2").isEnabled());
    tap("bagSneakBtn");
    EXPECT_EQ(web.requests.last().field("charge"), "1");
    EXPECT_EQ(textsIn("bagLetters"), "N|1|Q|10");
    tap("closeButton");

    // The answer to the first charge leaves enough coins for the extra that costs 2.
    web.reply("5");
    chooseFromMenu("extrasButton");
    tap("jokerBtn2");
    EXPECT_EQ(web.requests.last().field("charge"), "2");
    EXPECT_TRUE(textsIn("jokerPlayerView").contains("P1|D|2|O|1|G|2"));
}

TEST_F(LocalGame, ABugReportSurvivesItsFailure)
{
    resume({});
    chooseFromMenu("bugButton");
    type("bugText", "It broke");
    tap("bugSendButton");
    EXPECT_FALSE(item("bugBackButton").isEnabled());
    const auto report = web.requests.last();
    EXPECT_EQ(report.url, Config::SUGGEST_URL.url());
    EXPECT_TRUE(
        report.field("msg").startsWith("[Quillory Mobile 1.2.3 BUG][0]It broke\n TRACES:\n[NOW "));
    // The first field is left out because its traces carry the time.
    EXPECT_EQ(Web::encodeForm(report.fields.mid(1)),
              "username=&version=1.2.3&os=android&gameID=quillory&game=quillory&email=&subject=It%"
              "20broke");

    web.fail(503);
    EXPECT_EQ(alertText(), FAILURE);
    tap("alertBtn");
    EXPECT_EQ(textOf("bugText"), "It broke");
    tap("bugSendButton");
    web.reply("");
    EXPECT_FALSE(shows("bugReport"));
}

TEST_F(LocalGame, LeftOrClosedItIsSavedAndResumesAfterARestart)
{
    resumeSharedGame();
    lay(across(7, 7, "AT"));
    tap("enterButton");
    adverts.calls.clear();
    press(Qt::Key_Escape);
    advance(1min);
    EXPECT_EQ(screen(), "InitView");
    EXPECT_THAT(adverts.calls, ElementsAre("show"));
    EXPECT_EQ(audio.played.last(), "wordSuccess") << "nothing is heard of a game that was left";

    stop();
    // Only what was flushed survives the restart. The word was still being shown when the game was
    // left, yet it is on the board afterwards and the turn has passed.
    settings.values = settings.flushed;
    open(Screen::PassToPlayView);
    tap("resume");
    advance(3s);
    EXPECT_THAT(adverts.calls, Contains("load"));
    EXPECT_EQ(board() + rack(), "A@7,7 T@8,7DOGEEEE");

    tap("passButton");
    EXPECT_TRUE(window().close());
    EXPECT_EQ(settings.flushed["savedPassToPlayGame"].toObject()["numPasses"], 1);
}

TEST_F(LocalGame, AFailedSaveIsToldAndKeepsTheWindowOpen)
{
    settings.diskIsFull = true;
    resume({});
    chooseFromMenu("leaveButton");
    settle();
    EXPECT_EQ(screen() + alertText(), "InitView" + FAILURE);
    tap("alertBtn");

    resume({});
    window().close();
    settle();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(screen() + alertText(), "InitView" + FAILURE);
}

TEST_F(LocalGame, OneThatCannotRunLeadsBackAndLeavesTheStoreAlone)
{
    QJsonObject damaged = snapshotOf({});
    damaged["bag"] = 7;
    // From here the word list is a different one, so the third stored game cannot run although it
    // is undamaged. The fourth is a shared game under the solo key. In each case the stored value
    // must remain as it was.
    words.emplace("только", "ru");
    for (const QJsonValue& stored :
         {QJsonValue(damaged), QJsonValue("text"), QJsonValue(snapshotOf({})),
          QJsonValue(snapshotOf({.options = {.isPassToPlayer = true}}))}) {
        settings.values = {{"savedSoloGame", stored}};
        open(Screen::SoloView);
        tap("resume");
        advance(1s);
        EXPECT_EQ(screen() + alertText(), "InitView" + FAILURE);
        EXPECT_EQ(settings.values, (QJsonObject{{"savedSoloGame", stored}}));
        tap("alertBtn");
    }
}

TEST_F(LocalGame, NobodyIsOnTurnOnceTheGameIsOver)
{
    resumeSharedGame();
    // Two passes by each player end the game.
    for (int i = 0; i < 4; ++i)
        tap("passButton");
    advance(10s);
    ASSERT_TRUE(shows("gameOverPanel"));
    for (const char* card : {"playerCard1", "playerCard2"})
        EXPECT_EQ(item(card).property("border").value<QObject*>()->property("width").toDouble(), 0)
            << card;
}

TEST_F(LocalGame, TheEndOfOneGameNeverReachesTheNext)
{
    resumeSharedGame();
    for (int i = 0; i < 4; ++i)
        tap("passButton");
    // The game is left after its last pass but before the panel has come up; the ten seconds below
    // would bring it up over the new game if that delay outlived its table.
    press(Qt::Key_Escape);
    EXPECT_TRUE(settings.values.isEmpty()) << "a game that has ended is not saved";

    resume({});
    advance(10s);
    EXPECT_FALSE(shows("gameOverPanel"));
    EXPECT_EQ(textOf("playerCard1/score"), "0");
}

} // namespace
