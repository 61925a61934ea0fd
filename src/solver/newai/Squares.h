#pragma once

#include "model/LetterVO.h"

#include <array>
#include <optional>

inline constexpr int BOARD_SIZE = 15;
inline constexpr int BOARD_CENTRE = BOARD_SIZE / 2;

/// One value for each square of the board, addressed [x][y].
template <typename Value>
using Grid = std::array<std::array<Value, BOARD_SIZE>, BOARD_SIZE>;

using Squares = Grid<std::optional<LetterVO>>;

constexpr bool isValidPosition(int x, int y)
{
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}
