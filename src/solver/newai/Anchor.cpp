/*
 * Finds the board tiles that a new word can cross. findAnchors() tries each tile in both
 * directions, and anchorAt() measures with room() how far a word could reach on either side.
 */
#include "solver/newai/Anchor.h"

namespace {

// False beyond the edge, so room() may look past the board.
bool holdsTile(const Squares& squares, int x, int y)
{
    return isValidPosition(x, y) && squares[x][y];
}

/// How far a word can reach from (x, y) in steps of (dx, dy) and touch nothing.
int room(const Squares& squares, int x, int y, int dx, int dy)
{
    // Robots never begin a word along a row in the first column.
    const int firstColumn = dx < 0 ? 1 : 0;
    int free = 0;
    for (x += dx, y += dy; isValidPosition(x, y) && x >= firstColumn; x += dx, y += dy, ++free) {
        // Also looks one square ahead and to both sides. From a tile at x = 3 towards one at x =
        // 7, squares 4 and 5 count, and 6 stays empty as a gap.
        if (holdsTile(squares, x, y) || holdsTile(squares, x + dx, y + dy)
            || holdsTile(squares, x + dy, y + dx) || holdsTile(squares, x - dy, y - dx))
            break;
    }
    return free;
}

std::optional<Anchor> anchorAt(const Squares& squares, int x, int y, bool isHorizontal)
{
    const int dx = isHorizontal ? 1 : 0;
    const int dy = 1 - dx;
    for (const int side : {-1, 1}) {
        // Both neighbours must exist, so a tile on the edge anchors no word that runs across that
        // edge.
        if (!isValidPosition(x + side * dx, y + side * dy) || squares[x + side * dx][y + side * dy])
            return std::nullopt;
    }
    const int before = room(squares, x, y, -dx, -dy);
    const int after = room(squares, x, y, dx, dy);
    if (before + after == 0)
        return std::nullopt;
    const LetterVO& tile = *squares[x][y];
    return Anchor{x,      y,     {tile.character.front().unicode(), tile.points},
                  before, after, !isHorizontal};
}

} // namespace

QList<Anchor> findAnchors(const Squares& squares)
{
    QList<Anchor> anchors;
    // The order matters: of equally good words AI2 keeps the first.
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (!squares[x][y])
                continue;
            for (const bool isHorizontal : {false, true}) {
                if (const auto anchor = anchorAt(squares, x, y, isHorizontal))
                    anchors.append(*anchor);
            }
        }
    }
    return anchors;
}
