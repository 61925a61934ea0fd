#pragma once

#include "solver/newai/Squares.h"

/// A board tile that a robot's word may cross without touching any other.
struct Anchor {
    int x = 0;
    int y = 0;
    bool isHorizontal = false;
    char16_t letter = 0;
    int points = 0;
    /// The squares free for the word before the tile, and after it.
    int prefixCap = 0;
    int postfixCap = 0;
};

/// Column by column, and a tile's vertical anchor before its horizontal one.
QList<Anchor> findAnchors(const Squares& squares);
