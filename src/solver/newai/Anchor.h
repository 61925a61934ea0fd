#pragma once

#include "solver/newai/Squares.h"

/// A tile of a robot's hand or of the board, as the move finder sees it.
struct Tile {
    char16_t letter = 0;
    int points = 0;
};

/// A board tile that a robot's word may cross without touching any other. Like the board's grid,
/// the finder takes the square's x first and calls it the row, and its y the column.
struct Anchor {
    int row = 0;
    int col = 0;
    Tile anchorTile;
    /// The squares free for the word before the tile, and after it.
    int prefixCap = 0;
    int postfixCap = 0;
    /// The word runs down the board's column x, else right along its row y.
    bool across = false;
};

/// Column by column, and a tile's vertical anchor before its horizontal one.
QList<Anchor> findAnchors(const Squares& squares);
