/*
 * Plays on the game screen by turning squares, slots and letters into window points, sending mouse
 * or touch events there, and reading rack and board back from the visible tiles. The game screen
 * must be open, which `resume` sees to. `m_fingers` holds the last point of each finger that is
 * down, because a touch event has to describe them together. Points are computed from the items as
 * they lie now, so one taken before a zoom or scroll is stale afterwards.
 */
#include "views/support/TableTest.h"

#include "controller/server/SinglePlayerController.h"

#include <QTest>

namespace {

QPointingDevice* touchScreen()
{
    // Created on first use and kept, so that touches in the whole run come from one device.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

QPoint placeOf(const QQuickItem& tile)
{
    const Letter* letter = tile.property("item").value<Letter*>();
    const auto* inRack = qobject_cast<const RepoLetter*>(letter);
    // A rack tile gives its slot as x with y at 0, a board tile its square. The tile must hold a
    // letter.
    return inRack ? QPoint(inRack->repositoryIndex(), 0) : letter->currentBoardIndexes();
}

bool isJoker(const QQuickItem& tile)
{
    return tile.property("points") == 0;
}

} // namespace

void TableTest::resume(const Position& position)
{
    open(Screen::TavlenGameView, {{"isSinglePlayer", true},
                                  {"isPassToPlayer", position.options.isPassToPlayer},
                                  {"restoreGame", snapshotOf(position)}});
    advance(3s);
    ASSERT_TRUE(table().match.isOwnTurn());
    // Drops the sounds of the opening, so a test sees only those that its own moves cause.
    audio.played.clear();
}

const GameState& TableTest::hostState() const
{
    return view<TavlenGameView>().localHost()->state();
}

QPoint TableTest::squarePoint(QPoint square, QPointF fraction) const
{
    // Square 7,7 with the default fraction becomes 7.5 / BOARD_SIZE on both axes, the middle of
    // that square.
    return pointOf(item("boardContainer"), (square + fraction) / BOARD_SIZE);
}

QPoint TableTest::slotPoint(int slot) const
{
    return pointOf(item("lettersContainer"), {(slot + 0.5) / table().match.numTiles(), 0.5});
}

QPoint TableTest::rackPoint(const QString& letter) const
{
    // `rack` writes one character for each slot, so a position in the text is a slot number.
    const qsizetype slot = rack().indexOf(letter);
    if (slot < 0)
        throw std::runtime_error((letter + " is not in the rack " + rack()).toStdString());
    return slotPoint(static_cast<int>(slot));
}

void TableTest::touchDown(QPoint point, int finger)
{
    if (finger == MOUSE)
        return QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    m_fingers[finger] = point;
    sendTouch(finger, QEventPoint::Pressed);
}

void TableTest::touchMove(QPoint point, int finger)
{
    if (finger == MOUSE)
        return QTest::mouseMove(&window(), point);
    m_fingers[finger] = point;
    sendTouch(finger, QEventPoint::Updated);
    advance(); // Moves are held back until the next frame.
}

void TableTest::touchUp(QPoint point, int finger)
{
    if (finger == MOUSE)
        return QTest::mouseRelease(&window(), Qt::LeftButton, {}, point);
    m_fingers[finger] = point;
    sendTouch(finger, QEventPoint::Released);
    // Only now, because `sendTouch` reads the point of the release from the map.
    m_fingers.remove(finger);
}

// Cancels the touch for the window first, then releases the fingers one by one. `touchUp` takes
// its finger out of the map, which ends the loop.
void TableTest::cancelTouches()
{
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
    QCoreApplication::sendEvent(&window(), &cancel);
    // The system forgets its fingers too.
    while (!m_fingers.isEmpty())
        touchUp(m_fingers.first(), m_fingers.firstKey());
}

void TableTest::sendTouch(int finger, QEventPoint::State state)
{
    // The event is sent when this object goes out of scope. Fingers other than the one that
    // changed go along as moves to the points they already have.
    auto event = QTest::touchEvent(&window(), touchScreen());
    for (const auto& [id, point] : m_fingers.asKeyValueRange()) {
        if (id == finger && state == QEventPoint::Pressed)
            event.press(id, point);
        else if (id == finger && state == QEventPoint::Released)
            event.release(id, point);
        else
            event.move(id, point);
    }
}

void TableTest::drag(QPoint from, QPoint to)
{
    touchDown(from, pointer);
    // A stop halfway, so that the window sees a movement before the release: from 100,200 to
    // 300,400 it is at 200,300.
    touchMove((from + to) / 2, pointer);
    touchUp(to, pointer);
    processEvents();
}

void TableTest::doubleTap(QPoint point)
{
    for (int i = 0; i < 2; ++i) {
        touchDown(point, pointer);
        touchUp(point, pointer);
    }
    // The clock stands still during both taps. This wait lets the zoom that they start run.
    advance(520ms);
}

void TableTest::lay(const Letters& tiles)
{
    const QQuickItem& area = item("boardGroup");
    // Leaves out a margin of 2% at the edges, where a drop could miss the board.
    const QRect inSight(pointOf(area, {0.02, 0.02}), pointOf(area, {0.98, 0.98}));
    for (const LetterVO& tile : tiles) {
        // Tested anew for every tile, because the point of a square moves when the board zooms.
        if (!inSight.contains(squarePoint(Board::squareOf(tile))))
            doubleTap(inSight.center());
        drag(rackPoint(tile.isJoker() ? "?" : tile.character), squarePoint(Board::squareOf(tile)));
    }
}

void TableTest::chooseFromMenu(const QString& button)
{
    tap("menuButton");
    tap(button);
    advance(200ms);
}

QString TableTest::rack() const
{
    QString text;
    for (const QQuickItem* tile : items("rackTile")) {
        const int slot = placeOf(*tile).x();
        // Pads with dots up to this slot and never shortens. Tiles in slots 0 and 2 give "A.B" in
        // whichever order they come; empty slots after the last tile are not written.
        text = text.leftJustified(slot + 1, '.');
        EXPECT_EQ(text[slot], '.') << "two tiles in slot " << slot;
        text.replace(slot, 1, isJoker(*tile) ? "?" : tile->property("character").toString());
    }
    return text;
}

QString TableTest::board() const
{
    // Sorts by x and then y, whatever the order of the items, and keeps both tiles if two claim
    // one square.
    std::multimap<std::pair<int, int>, QString> bySquare;
    for (const QQuickItem* tile : items("boardTile")) {
        const QPoint square = placeOf(*tile);
        QString letter = tile->property("character").toString().trimmed();
        // A joker that stands for A reads "a", and one without a letter yet reads "?".
        if (isJoker(*tile))
            letter = letter.isEmpty() ? "?" : letter.toLower();
        const char* mark = tile->property("placed").toBool() ? "*" : "";
        bySquare.emplace(std::pair(square.x(), square.y()),
                         QString("%1@%2,%3").arg(letter).arg(square.x()).arg(square.y()) + mark);
    }
    QStringList tiles;
    for (const auto& [square, text] : bySquare)
        tiles.append(text);
    return tiles.join(' ');
}
