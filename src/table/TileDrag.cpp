/*
 * Carries one tile from press() through move() to release() and works out where it would land. A
 * null letter() means no drag, and its type tells a rack tile from one placed on the board. The
 * tile stays in its container until release() moves it or move() sends a placed tile back to the
 * rack. If it is removed in any other way, the removed signals end the drag.
 */
#include "table/TileDrag.h"

#include "client/core/utils/UtilsAPI.h"
#include "utils/SoundUtils.h"
#include "utils/TavlenUtils.h"

#include <QtMath>

namespace {

constexpr QPoint NO_SQUARE(-1, -1);

} // namespace

TileDrag::TileDrag(Tiles& tiles, const Match& match, const TableGeometry& geometry, BoardZoom& zoom)
    : m_tiles(tiles)
    , m_match(match)
    , m_geometry(geometry)
    , m_zoom(zoom)
{
    const auto endWith = [this](const Letter* removed) {
        if (removed == letter())
            cancel();
    };
    connect(&tiles.board, &Board::removed, this, endWith);
    connect(&tiles.rack, &Rack::removed, this, endWith);
}

bool TileDrag::press(QPointF point)
{
    if (!m_geometry.boardGroup().contains(point)) {
        // Anywhere above or below a slot will do: small tiles are hard to hit.
        const QRectF first = slotRect(0);
        // Floor, not truncation: a quarter slot left of the rack gives -1, where no tile lies, and
        // not slot 0.
        RepoLetter* tile =
            m_tiles.rack.getRepoLetterAt(qFloor((point.x() - first.x()) / first.width()));
        if (tile)
            lift(*tile, point, {});
        return tile != nullptr;
    }

    const double cell = m_geometry.cellSize();
    const QPointF onBoard = m_zoom.toBoard(point);
    const QPoint square(qFloor(onBoard.x() / cell), qFloor(onBoard.y() / cell));
    Letter* tile = m_tiles.board.getLetterAt(square);
    if (!tile || tile->fixed())
        return false;
    // The press counts as taken though nothing is lifted: tiles of a word on its way must stay
    // where they were submitted.
    if (m_tiles.waitingResponse())
        UtilsAPI::traceText("disabled dragging of waiting submit letter: " + tile->character());
    else
        lift(*tile, point, (square + QPointF(0.5, 0.5)) * cell - onBoard);
    return true;
}

void TileDrag::move(QPointF point)
{
    if (!letter())
        return;
    // A placed tile drawn down to the rack area goes back at once, and its removal ends the drag.
    if (!rackTile() && point.y() > m_geometry.lettersGroup().top())
        return m_tiles.resetLetter(*letter());
    setCentre(centreAt(point));
    setTarget(squareAt(point).value_or(NO_SQUARE));
    setWouldSwap(swapsAt(point));
}

void TileDrag::release(QPointF point)
{
    move(point);
    Letter* tile = letter();
    if (!tile)
        return;
    RepoLetter* fromRack = rackTile();
    const QPoint square = target();
    const bool swaps = wouldSwap();
    // This clears the letter, target and swap state, so they are copied first.
    cancel();

    if (square != NO_SQUARE) {
        dropOnBoard(*tile, square);
        // From here fromRack is just a flag: the drop has already removed that tile from the rack.
        if (fromRack && m_zoom.currentScale() == 1)
            m_zoom.zoomIn(m_zoom.toBoard(point));
        return;
    }
    if (!fromRack || point.y() < m_geometry.lettersGroup().top())
        return;
    // Beside the bag a tile lands in the rack first, so that the tile that it meets takes its slot
    // even when it goes on to the bag. Over the bag only a tile that has been swapped lands.
    if (!m_geometry.repoButton().contains(point) || fromRack->swapped())
        reorder(*fromRack, point);
    // Comes last, since it takes the tile out of the rack, where reorder() still needs it.
    if (swaps)
        m_tiles.swap(*fromRack);
}

void TileDrag::cancel()
{
    if (letter())
        letter()->setLifted(false);
    setLetter(nullptr);
    setTarget(NO_SQUARE);
    setCanSwap(false);
    setWouldSwap(false);
}

void TileDrag::lift(Letter& tile, QPointF point, QPointF grip)
{
    // The order matters: centreAt() reads the grip, and rackTile() reads letter(). With cells of
    // 20, a finger at (45, 30) is on square (2, 1) with its centre at (50, 30), so the grip is (5,
    // 0).
    m_grip = grip;
    setCentre(centreAt(point));
    setLetter(&tile);
    setCanSwap(rackTile() && !tile.swapped() && m_match.tilesReplacementEnabled());
    tile.setLifted(true);
    if (const RepoLetter* fromRack = rackTile())
        m_tiles.rack.grab(*fromRack);
}

void TileDrag::dropOnBoard(Letter& tile, QPoint square)
{
    SoundUtils::instance().playSound(SoundUtils::MOVE);
    const Letter* there = m_tiles.board.getLetterAt(square);
    // Another tile here is a committed joker showing the same letter; getFirstFreeBoardPosition()
    // lets no other through.
    if (there && there != &tile) {
        m_tiles.replaceJoker(tile, square);
    } else if (qobject_cast<RepoLetter*>(&tile)) {
        // The board gets a new tile that keeps the swapped mark, so one taken back later cannot be
        // swapped again.
        m_tiles.board.put(std::make_unique<Letter>(tile.toLetterVO(), tile.swapped()), square);
        m_tiles.rack.remove(&tile);
    } else {
        m_tiles.board.move(tile, square);
    }
}

void TileDrag::reorder(RepoLetter& tile, QPointF point) const
{
    const QRectF first = slotRect(0);
    QRectF dropped = first;
    dropped.moveCenter(point);
    const bool meetsAnother = std::ranges::any_of(m_tiles.rack.getRepository(), [&](auto* other) {
        return other != &tile && dropped.intersects(slotRect(other->repositoryIndex()));
    });
    if (meetsAnother) {
        // With slots 40 wide and seven tiles, 130 from the rack's left edge gives slot 3; -10
        // gives -1, held at 0; 300 gives 7, held at 6.
        const int slot = qFloor((point.x() - first.x()) / first.width());
        m_tiles.rack.move(tile, std::max(0, std::min(slot, m_match.numTiles() - 1)));
    }
}

std::optional<QPoint> TileDrag::squareAt(QPointF point) const
{
    const double cell = m_geometry.cellSize();
    if (!rackTile()) {
        // The corner of the tile, not of the finger's square: finger (45, 30) with grip (5, 0) and
        // cells of 20 gives (40, 20).
        const QPointF corner = m_zoom.toBoard(point) + m_grip - QPointF(cell, cell) / 2;
        return getFirstFreeBoardPosition(TavlenUtils::getIndexPositionsByMouse(cell, corner, true));
    }
    // The lower edge of a slot-sized tile around the finger decides: with the board's top at 100
    // and slots 40 high, 81 counts and 80 does not.
    const bool isOverBoard = point.y() + slotRect(0).height() / 2 > m_geometry.boardGroup().top()
                             && point.y() < m_geometry.lettersGroup().top();
    if (!isOverBoard)
        return std::nullopt;
    return getFirstFreeBoardPosition(
        TavlenUtils::getIndexPositionsByMouse(cell, m_zoom.toBoard(point), false));
}

std::optional<QPoint>
TileDrag::getFirstFreeBoardPosition(const std::array<QPoint, 4>& positions) const
{
    for (const QPoint square : positions) {
        const Letter* there = m_tiles.board.getLetterAt(square);
        // The first candidate that is free or the tile's own decides, even off the board: then
        // there is no target.
        if (!there || there == letter())
            return Board::contains(square) ? std::optional(square) : std::nullopt;

        const bool standsInForIt = there->fixed() && there->isJoker()
                                   && !there->character().isEmpty()
                                   && there->character() == letter()->character();
        // Out of turn the joker ends the search instead of passing it on to the next square.
        if (standsInForIt && m_match.jokerReplacementEnabled())
            return m_match.isOwnTurn() ? std::optional(square) : std::nullopt;
    }
    return std::nullopt;
}

bool TileDrag::swapsAt(QPointF point) const
{
    return canSwap() && m_geometry.isInSwapZone(point);
}

QPointF TileDrag::centreAt(QPointF point) const
{
    // The grip is in board units: 5 at scale 2 is 10 on the screen. A rack tile has none and is
    // centred on the finger.
    return point + m_grip * m_zoom.currentScale();
}
