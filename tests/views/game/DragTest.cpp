/*
 * Plays drags, taps and pinches on a resumed local game's table and compares the board, rack, zoom
 * and sounds that result; one check covers the snapping arithmetic alone. Points are looked up
 * from the items on screen, and the outcome is read back as text. There a lowercase letter is a
 * joker, a star marks a tile laid but not committed, and a dot is an empty rack slot. A point has
 * to be looked up again after a zoom or pan, because the square then lies elsewhere.
 */
#include "support/TinyWordList.h"
#include "utils/TavlenUtils.h"
#include "views/support/TableTest.h"

using testing::ElementsAre;

namespace {

// The numbers fit a tile 10 wide whose top left corner is at the point. At (27, 34) it covers 3
// units of column 2 and 7 of column 3, 6 of row 3 and 4 of row 4, which gives the areas 42, 28, 18
// and 12 in the expected order.
TEST(Snapping, RanksTheFourSquaresByOverlapAndKeepsTies)
{
    using Squares = std::array<QPoint, 4>;
    EXPECT_EQ(TavlenUtils::getIndexPositionsByMouse(10, {27, 34}, true),
              (Squares{{{3, 3}, {3, 4}, {2, 3}, {2, 4}}}));
    EXPECT_EQ(TavlenUtils::getIndexPositionsByMouse(10, {25, 35}, false),
              (Squares{{{2, 3}, {3, 3}, {2, 4}, {3, 4}}}));
    EXPECT_EQ(TavlenUtils::getIndexPositionsByMouse(10, {-40, -3}, true).front(), QPoint(0, 0));
}

/// Each test runs with the mouse and with a finger.
class Dragging : public TableTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        pointer = GetParam();
        resume({.board = across(6, 7, "CaT") + across(13, 14, "TO")});
        // Resuming raises the joker hint, as the hand has the A that the board's joker stands for.
        // The text is kept for its own test before the alert is closed.
        hint = alertText();
        tap("alertBtn");
    }

    static inline const QString committed = "C@6,7 a@7,7 T@8,7 T@13,14 O@14,14";

    /// The board without the tiles that were there from the start.
    QString laid() const
    {
        QStringList tiles = board().split(' ');
        // Tiles are matched by their exact text, so a committed joker a@7,7 that has become A@7,7
        // counts as laid.
        tiles.removeIf([](const QString& tile) { return committed.split(' ').contains(tile); });
        return tiles.join(' ');
    }

    TinyWordList words{"cat cats"};
    QString hint;
};

INSTANTIATE_TEST_SUITE_P(, Dragging, testing::Values(-1, 0),
                         [](const auto& info) { return info.param < 0 ? "Mouse" : "Finger"; });

TEST_P(Dragging, ARackTileSnapsToAFreeSquareAndZoomsIn)
{
    touchDown(rackPoint("S"), pointer);
    touchMove(squarePoint({8, 7}), pointer);
    EXPECT_EQ(pointOf(item("draggedTile")), squarePoint({8, 7}));
    EXPECT_EQ(pointOf(item("dropTarget")), squarePoint({9, 7}));
    touchUp(squarePoint({8, 7}), pointer);

    EXPECT_EQ(laid(), "S@9,7*");
    EXPECT_EQ(rack(), "CAT.OX?");
    EXPECT_FALSE(shows("draggedTile"));
    EXPECT_THAT(audio.played, ElementsAre("move"));
    EXPECT_EQ(table().zoom.currentScale(), 2);

    drag(rackPoint("X"), squarePoint({9, 5}));
    EXPECT_EQ(laid(), "X@9,5* S@9,7*");
    EXPECT_EQ(table().zoom.currentScale(), 2);
}

TEST_P(Dragging, ADropWithoutASquareChangesNothing)
{
    // Around the taken corner (14,14) the squares to the right and below would be off the board,
    // and the free ones to the left and above are not tried.
    for (const QPoint point :
         {squarePoint({14, 14}), squarePoint({3, -2}), pointOf(item("enterButton"))})
        drag(rackPoint("S"), point);
    EXPECT_EQ(rack(), "CATSOX?");
    EXPECT_TRUE(audio.played.isEmpty());
}

TEST_P(Dragging, APlacedTileMovesByItsGripAndReturnsAtTheRack)
{
    lay(across(3, 3, "SO"));
    doubleTap(squarePoint({6, 1}));

    // Gripped at 0.9 of its width and released 1.2 squares into (3,5), the tile lies 0.3 squares
    // too far right and still snaps there. Centred under the pointer it would be 0.7 squares over
    // and land in column 4.
    drag(squarePoint({3, 3}, {0.9, 0.5}), squarePoint({3, 5}, {1.2, 0.5}));
    EXPECT_EQ(laid(), "S@3,5* O@4,3*");
    drag(squarePoint({6, 7}), squarePoint({1, 1}));
    EXPECT_TRUE(board().contains("C@6,7"));

    touchDown(squarePoint({4, 3}), pointer);
    // Reaching the rack already returns the tile and ends its drag, so the later release over the
    // board lays nothing. O takes the first empty slot, 3, as slot 6 is occupied.
    touchMove(slotPoint(6), pointer);
    EXPECT_EQ(rack(), "CATO.X?");
    touchUp(squarePoint({1, 1}), pointer);
    EXPECT_EQ(laid(), "S@3,5*");

    tap("repoButton");
    EXPECT_EQ(rack(), "CATOSX?");
}

TEST_P(Dragging, RackTilesExchangePlaces)
{
    drag(slotPoint(1), slotPoint(4));
    EXPECT_EQ(rack(), "COTSAX?");
    drag(slotPoint(0), slotPoint(6) + QPoint(45, 0));
    EXPECT_EQ(rack(), "?OTSAXC");

    lay(across(3, 3, "C"));
    drag(slotPoint(2), slotPoint(6) - QPoint(10, 0));
    EXPECT_EQ(rack(), "?O.SAXT");
}

TEST_P(Dragging, TheTileGrabbedLastLiesOnTop)
{
    // The repository's order is the stacking order. Dragging A moves it to the end, while the O it
    // changes places with keeps its rank: CTSOX?A. Merely pressing C then puts C behind A.
    drag(slotPoint(1), slotPoint(4));
    touchDown(slotPoint(0), pointer);
    touchUp(slotPoint(0), pointer);

    QString order;
    for (const Letter* tile : table().tiles.rack.getRepository())
        order += tile->isJoker() ? "?" : tile->character();
    EXPECT_EQ(order, "TSOX?AC");
    EXPECT_EQ(items("rackTile").last()->property("character").toString(), "C");
}

TEST_P(Dragging, TheRealTileReplacesACommittedJoker)
{
    EXPECT_EQ(hint, "|You have A and you can swap the joker letter by dragging the letter over it");
    drag(rackPoint("A"), squarePoint({7, 7}));
    EXPECT_EQ(laid(), "A@7,7");
    EXPECT_EQ(rack(), "C?TSOX?");
    EXPECT_EQ(hostState().matrix.getLetterAt(7, 7)->points, 1);
}

TEST_P(Dragging, DoubleTapZoomsAndTheBoardPansWithinItsEdges)
{
    const QQuickItem& container = item("boardContainer");
    const QPoint middle = pointOf(item("boardGroup"));
    drag(middle, middle - QPoint(100, 100));
    EXPECT_EQ(container.position(), QPointF(0, 0));

    doubleTap(middle);
    EXPECT_EQ(container.position(), QPointF(-270, -85));
    // From (-270, -85) this drag of (-40, -30) leads to (-310, -115). The next, (-400, 200), would
    // lead to (-710, 85) and is held at the edges, -540 and 0.
    drag(middle, middle - QPoint(40, 30));
    EXPECT_EQ(container.position(), QPointF(-310, -115));
    drag(middle + QPoint(200, -200), middle + QPoint(-200, 200));
    EXPECT_EQ(container.position(), QPointF(-540, 0));

    doubleTap(middle);
    EXPECT_EQ(container.position(), QPointF(0, 0));
    EXPECT_EQ(squarePoint({7, 7}), middle);
}

using TallPhone = TableTest;

TEST_F(TallPhone, KeepsADroppedTileInSightWhenTheBoardZoomsIn)
{
    const TinyWordList words("cat");
    device.size = {720, 1600};
    resume({});
    drag(rackPoint("S"), squarePoint({7, 7}));
    EXPECT_LE(squarePoint({7, 7}, {1, 1}).y(), pointOf(item("boardGroup"), {1, 1}).y());
}

class Fingers : public TableTest {
protected:
    void SetUp() override { resume({}); }

    void pinch(int from, int to)
    {
        const QPoint middle = pointOf(item("boardGroup"));
        touchDown(middle - QPoint(from, 0), 0);
        touchDown(middle + QPoint(from, 0), 1);
        touchMove(middle - QPoint(to, 0), 0);
        touchMove(middle + QPoint(to, 0), 1);
        touchUp(middle - QPoint(to, 0), 0);
        touchUp(middle + QPoint(to, 0), 1);
    }

    TinyWordList words{"cat"};
};

TEST_F(Fingers, ApartZoomInAndTogetherZoomOut)
{
    for (const int level : {2, 3, 3}) {
        pinch(40, 120);
        EXPECT_EQ(table().zoom.currentScale(), level);
    }
    pinch(120, 40);
    advance(250ms);
    // A scale of 1 belongs to level 3, hence the factor. One pinch together leads from 3 straight
    // to 1, so about halfway it is near 2.
    EXPECT_NEAR(item("boardContainer").scale() * 3, 2, 0.3);
    advance(300ms);
    EXPECT_DOUBLE_EQ(item("boardContainer").scale() * 3, 1);
}

TEST_F(Fingers, APinchOnlyHoldsUpThePanThatItInterrupts)
{
    const QQuickItem& container = item("boardContainer");
    const QPoint middle = pointOf(item("boardGroup"));
    touchDown(middle, 0);
    touchDown(middle + QPoint(40, 0), 1);
    touchMove(middle + QPoint(120, 0), 1);
    touchMove(middle - QPoint(30, 0), 0);
    touchUp(middle + QPoint(120, 0), 1);
    ASSERT_EQ(table().zoom.currentScale(), 2);

    const QPointF zoomed = container.position();
    // Finger 0 was 30 left of the middle when the pinch ended, so the pan from there is (-20,
    // -20). Measured from its first press it would be (-50, -20).
    touchMove(middle - QPoint(50, 20), 0);
    EXPECT_EQ(container.position(), zoomed - QPointF(20, 20));
    touchUp(middle - QPoint(50, 20), 0);
}

TEST_F(Fingers, ASecondOneOrACancelNeverStrandsATile)
{
    touchDown(rackPoint("C"), 0);
    touchMove(squarePoint({2, 2}), 0);
    touchDown(rackPoint("A"), 1);
    touchUp(squarePoint({5, 5}), 1);
    touchUp(squarePoint({7, 7}), 0);
    EXPECT_EQ(board(), "C@7,7*");

    touchDown(squarePoint({7, 7}), 0);
    touchMove(squarePoint({7, 5}), 0);
    cancelTouches();
    EXPECT_EQ(board(), "C@7,7*");
    EXPECT_EQ(rack(), ".ATSOX?");
    EXPECT_FALSE(shows("draggedTile"));
    EXPECT_EQ(item("boardTile").opacity(), 1);
}

TEST_F(Fingers, ASecondOneDoesNotReachThroughWhatCoversTheTable)
{
    const auto reachThrough = [this](const char* cover) {
        for (const QPoint point : {slotPoint(0), pointOf(item("passButton"), {0.5, 0.95})}) {
            // Another finger is down already, so the one under test arrives as the second.
            touchDown({5, 5}, 2);
            touchDown(point, 1);
            EXPECT_FALSE(shows("draggedTile") || item("passButton").property("down").toBool())
                << cover;
            cancelTouches();
        }
    };
    chooseFromMenu("historyButton");
    reachThrough("a panel");
    tap("closeBtn");

    chooseFromMenu("bugButton");
    reachThrough("the bug report");
}

} // namespace
