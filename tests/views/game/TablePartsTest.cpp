/*
 * Checks the parts of the game table, first alone and then laid out on the real screen. TableParts
 * builds a part around an owner that records outgoing commands, changes the model or the clock,
 * and compares texts, pictures and signal counts. TableLayout opens the whole table, deals a hand
 * through server messages and measures the tiles on it. Language, coins and mode live in shared
 * objects, so a test sets those that it depends on.
 */
#include "client/core/model/Texts.h"
#include "commands/Payloads.h"
#include "controller/CommandHandler.h"
#include "model/ModelLocator.h"
#include "table/Chat.h"
#include "table/Extras.h"
#include "table/GameEnd.h"
#include "table/MoveHistory.h"
#include "table/PlayerView.h"
#include "views/support/TableTest.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// Takes the table's place as owner of a part and keeps each command as one string, its name and
// compact JSON, so that a test can compare it whole: "bag_joker_request {}". Alerts and failed
// restores are dropped.
class RecordingOwner : public TableOwner {
public:
    void sendGame(const QString& cmdName, const QJsonObject& data) override
    {
        sent.append(cmdName + ' ' + QJsonDocument(data).toJson(QJsonDocument::Compact));
    }
    void showAlert(const QString& /*content*/, const QString& /*title*/) override {}
    void restoreFailed() override {}

    QStringList sent;
};

class TableParts : public PlatformTest {
protected:
    // Rows are reached through the model's "item" role, whose number is looked up by its name. The
    // list must not be empty. After the list is refilled the row has to be fetched again.
    static HistoryRow* firstRow(MoveHistory& history)
    {
        ObjectListModel& rows = *history.rows();
        return rows.data(rows.index(0), rows.roleNames().key("item")).value<HistoryRow*>();
    }

    RecordingOwner owner;
};

TEST_F(TableParts, AnExtraIsAffordableWhileTheBalanceCoversItsPrice)
{
    Panels panels;
    Extras extras(owner, panels);
    // Set before the spy is made, so this change is not counted. It also differs from the first
    // case, so the balance really changes in each one: 5, -1, 0, 1, 2 makes four signals.
    ModelLocator::getInstance().setMyCoins(5);
    QSignalSpy changes(&extras, &Extras::balanceChanged);
    // The balances lie around both prices: the bag sneak becomes affordable at 1 coin and the look
    // at the others at 2. A negative balance affords neither.
    const struct {
        int coins;
        bool bagSneak;
        bool seeOthers;
    } cases[] = {{-1, false, false}, {0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& each : cases) {
        ModelLocator::getInstance().setMyCoins(each.coins);
        EXPECT_EQ(extras.bagSneakAffordable(), each.bagSneak) << each.coins;
        EXPECT_EQ(extras.seeOthersAffordable(), each.seeOthers) << each.coins;
    }
    EXPECT_EQ(changes.size(), 4);

    // One coin lies between the two prices. The unaffordable click comes first, because an empty
    // record proves something only before the other click has sent its command.
    ModelLocator::getInstance().setMyCoins(1);
    extras.onSeeOthers();
    EXPECT_TRUE(owner.sent.isEmpty());
    extras.onBagSneak();
    EXPECT_EQ(owner.sent, QStringList{"bag_joker_request {}"});
}

TEST_F(TableParts, TheBalanceLineCountsTheCoinsBesideAChestThatShowsWhetherThereAreAny)
{
    Panels panels;
    Extras extras(owner, panels);
    // The chest switches at zero, so 0 and -3 both show it empty, yet the text still gives the
    // number with its sign.
    const struct {
        const char* lang;
        int coins;
        QString text;
        QUrl chest;
    } cases[] = {
        {"en", 12, "coins: 12", Extras::FULL_CHEST}, {"en", 1, "coins: 1", Extras::FULL_CHEST},
        {"en", 0, "coins: 0", Extras::EMPTY_CHEST},  {"en", -3, "coins: -3", Extras::EMPTY_CHEST},
        {"ru", 7, "монет: 7", Extras::FULL_CHEST},
    };
    Texts::loadGameTexts();
    for (const auto& each : cases) {
        Texts::setLang(each.lang);
        ModelLocator::getInstance().setMyCoins(each.coins);
        EXPECT_EQ(extras.balanceText(), each.text) << each.coins;
        EXPECT_EQ(extras.chestPicture(), each.chest) << each.coins;
    }

    // The spy starts after the loop, when the balance stands at 7, so the step to 8 is the one
    // change that it sees.
    QSignalSpy changes(&extras, &Extras::balanceChanged);
    ModelLocator::getInstance().setMyCoins(8);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(TableParts, TheEndButtonCountsDownUntilItWorksAndRestsAtThirty)
{
    GameEnd end(owner);
    QSignalSpy texts(&end, &GameEnd::endCountdownChanged);
    end.startCountdown();
    EXPECT_EQ(end.endButtonText(), "End 40");
    EXPECT_FALSE(end.canEnd());
    // One second short of the end: 40 - 39 leaves 1, and the button must still refuse. The next
    // second drops the number and enables it.
    clock.advance(39s);
    EXPECT_EQ(end.endButtonText(), "End 1");
    EXPECT_FALSE(end.canEnd());
    clock.advance(1s);
    EXPECT_EQ(end.endButtonText(), "End");
    EXPECT_TRUE(end.canEnd());
    EXPECT_EQ(texts.size(), 40);

    Texts::loadGameTexts();
    // The new language shows without another tick of the clock.
    Texts::setLang("ru");
    EXPECT_EQ(end.endButtonText(), "Завершить");
    // Cancelling does not go back to the 40 that startCountdown begins with: the resting text
    // carries 30, and the button is disabled again.
    end.cancelCountdown();
    EXPECT_EQ(end.endButtonText(), "Завершить 30");
    EXPECT_FALSE(end.canEnd());
}

TEST_F(TableParts, TheTableTitlesAndTheWayBackFromTheLastPlacesAreInTheLanguageShown)
{
    // The mode belongs to a singleton that outlives this test, so it is put back at the end. The
    // loop uses EXPECT, which lets a failed case go on to that last line.
    const ModelLocator::Mode mode = ModelLocator::getInstance().mode();
    const struct {
        const char* lang;
        ModelLocator::Mode mode;
        QString lobbyButton;
        QString chatTitle;
    } cases[] = {
        {"en", ModelLocator::MULTIPLAYER, "LOBBY", "CHAT"},
        {"en", ModelLocator::SINGLEPLAYER, "DONE", "CHAT"},
        {"en", ModelLocator::PASS_TO_PLAYER, "DONE", "CHAT"},
        {"ru", ModelLocator::MULTIPLAYER, "ЛОББИ", "ЧАТ"},
        {"ru", ModelLocator::SINGLEPLAYER, "ГОТОВО", "ЧАТ"},
        {"it", ModelLocator::MULTIPLAYER, "LOBBY", "CHAT"},
    };
    for (const auto& each : cases) {
        Texts::setLang(each.lang);
        ModelLocator::getInstance().setMode(each.mode);
        EXPECT_EQ(GameEnd::lobbyButtonText(), each.lobbyButton) << each.lang << ' ' << each.mode;
        EXPECT_EQ(Chat::title(), each.chatTitle) << each.lang;
    }
    ModelLocator::getInstance().setMode(mode);
}

TEST_F(TableParts, AFinalPlaceReadsItsPlayersScoreInPoints)
{
    Texts::loadGameTexts();
    PlayerVO seat(3);
    WinnerPlace place;
    EXPECT_EQ(place.scoreText(), "");
    // Three signals are due by the time of the first count: one for seating the player and one for
    // each of the two scores, since the place passes on the changes of its player.
    QSignalSpy changes(&place, &WinnerPlace::changed);
    place.setPlayer(&seat);
    EXPECT_EQ(place.scoreText(), "0 points");
    seat.setScore(1);
    EXPECT_EQ(place.scoreText(), "1 points");
    seat.setScore(114);
    EXPECT_EQ(changes.size(), 3);
    Texts::setLang("ru");
    EXPECT_EQ(place.scoreText(), "114 очк.");

    // Seating another player is the fourth signal. The score set on the former player afterwards
    // must add none, which shows that the place has let go of that seat.
    PlayerVO other(4);
    place.setPlayer(&other);
    seat.setScore(5);
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(TableParts, AHistoryRowAsksOnceAndARefilledListAsksAgain)
{
    MoveHistory history(owner);
    history.add({"ann", "CAT", 5, 5});
    HistoryRow* row = firstRow(history);
    row->onInfoClick();
    // The first click disables the row, so this second one must not send the request again.
    row->onInfoClick();
    EXPECT_FALSE(row->infoEnabled());
    EXPECT_EQ(owner.sent, QStringList{"word_description_request {\"word\":\"CAT\"}"});

    history.replace({{"ann", "CAT", 5, 5}});
    // The old pointer may be gone once the list is replaced. The new row holds the same word but
    // starts out enabled, so its click sends a second request.
    row = firstRow(history);
    EXPECT_TRUE(row->infoEnabled());
    row->onInfoClick();
    EXPECT_EQ(owner.sent.size(), 2);
}

TEST_F(TableParts, ASeatIsPicturedByWhoSitsThere)
{
    const struct {
        int playerID;
        QString avatar;
        QString address;
        QUrl fallback;
    } cases[] = {
        {-2, "http://host/robot.jpg", "", SeatPicture::ROBOT},
        {0, "", "", SeatPicture::FREE_SEAT},
        {5, "", "", SeatPicture::PERSON},
        {5, "http://host/ann.jpg", "http://host/ann.jpg", SeatPicture::PERSON},
    };
    for (const auto& each : cases) {
        PlayerVO seat(1);
        seat.setPlayerID(each.playerID);
        seat.setAvatar(each.avatar);
        SeatPicture picture;
        picture.setPlayer(&seat);
        EXPECT_EQ(picture.address(), each.address) << each.playerID;
        EXPECT_EQ(picture.fallback(), each.fallback) << each.playerID;
    }

    PlayerVO seat(2);
    SeatPicture picture;
    picture.setPlayer(&seat);
    // Two signals are due, one for the id and one for the avatar, although a robot's avatar is not
    // shown. Here -1 makes a robot, as -2 does above.
    QSignalSpy changes(&picture, &SeatPicture::changed);
    seat.setPlayerID(-1);
    EXPECT_EQ(picture.fallback(), SeatPicture::ROBOT);
    seat.setAvatar("http://host/bob.jpg");
    EXPECT_EQ(changes.size(), 2);
}

class TableLayout : public TableTest {
protected:
    // Follows the order of an online start: the user's id is known before the player list names
    // it, and the number of tiles before the hand is dealt. The hand may be shorter than numTiles,
    // which leaves slots free.
    void startOnline(const QString& hand, int numTiles)
    {
        model().selfPlayerInfo.id = 7;
        open(Screen::TavlenGameView, {{"roomID", 5}});
        say("players_info", json("{'playersInfo':[{'id':7, 'nickname':'ann'}]}"));
        say("start", {{"numTiles", numTiles}});
        say("deal_init_letters", {{"letters", Payloads::handLetters(tilesOf(hand))}});
    }

    static void say(const QString& name, const QJsonObject& message)
    {
        CommandHandler::getInstance().handleCommand(name, message);
    }

    /// How far any rack tile has strayed beyond its slot, or beyond the rack, in tile sizes.
    double strayed() const
    {
        const QQuickItem& rack = item("lettersContainer");
        // Starting from zero means that a tile still to the left of its slot counts as no stray at
        // all.
        double worst = 0;
        for (const QQuickItem* tile : items("rackTile")) {
            const auto* letter = tile->property("item").value<RepoLetter*>();
            const double size = tile->width();
            // The right edge of the tile's own slot. With tiles 50 wide, index 2 ends at 150, so a
            // tile at x = 105 reaches 155 and strays by 5 / 50 = 0.1.
            const double slotEnd = (letter->repositoryIndex() + 1) * size;
            // Takes the largest of three strays: past the slot's right edge, past the rack's right
            // edge and above the rack's top, where y is negative.
            worst = std::max({worst, (tile->x() + size - slotEnd) / size,
                              (tile->x() + size - rack.width()) / size, -tile->y() / size});
        }
        return worst;
    }
};

TEST_F(TableLayout, ArrivingTilesNeitherPassTheirSlotsNorLeaveTheRack)
{
    startOnline("ABCDEFGHI", 10);
    double worst = 0;
    // Sampled every 10 ms because an overshoot in mid-flight would be gone by the time the tiles
    // rest.
    for (Milliseconds t = 0ms; t < 3100ms; t += 10ms) {
        advance(10ms);
        worst = std::max(worst, strayed());
    }
    // The tenth letter fills the last slot, the one that ends nearest the edge of the rack.
    say("letter_response", {{"letterCharacter", "J"}, {"letterPoints", 8}});
    for (Milliseconds t = 0ms; t < 2100ms; t += 10ms) {
        advance(10ms);
        worst = std::max(worst, strayed());
    }
    EXPECT_EQ(rack(), "ABCDEFGHIJ");
    EXPECT_LT(worst, 0.03);
}

TEST_F(TableLayout, JokerTilesFillTheirCellsAndKeepTheValueClearOfTheLetter)
{
    startOnline("AB", 7);
    QJsonArray alphabet = Payloads::handLetters(tilesOf("ABQWZ"));
    // The blank is the sixth letter in the list, but five tiles are expected below: a joker cannot
    // stand for another blank.
    alphabet.append(QJsonObject{{"character", ""}, {"points", 0}});
    say("letters_list_response", {{"letters", alphabet}});
    table().moves.setShowJokerSelector(true);
    advance(200ms);

    const QList<QQuickItem*> tiles = items("jokerTile");
    // Has to stop the test on failure, since first() below needs a list that is not empty.
    ASSERT_EQ(tiles.size(), 5);
    const QQuickItem& cells = *tiles.first()->parentItem()->parentItem();
    for (const QQuickItem* tile : tiles) {
        EXPECT_EQ(tile->height(), 80);
        // The columns must share the full width without gaps: 600 wide in 6 columns would ask for
        // 100.
        EXPECT_DOUBLE_EQ(tile->width(), cells.width() / cells.property("columns").toInt());
        // Relies on the order of the tile's children: the second is the letter and the third its
        // value. Both boxes are mapped to the scene, because each bounding box is in its own
        // item's coordinates.
        const QList<QQuickItem*> labels = tile->childItems().mid(1, 2);
        const QRectF letter = labels.at(0)->mapRectToScene(labels.at(0)->boundingRect());
        const QRectF points = labels.at(1)->mapRectToScene(labels.at(1)->boundingRect());
        EXPECT_FALSE(letter.intersects(points))
            << labels.at(0)->property("text").toString().toStdString();
    }
}

} // namespace
