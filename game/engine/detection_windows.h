#pragma once

#include <array>
#include <cstdint>

#include "board.h"

namespace velmora {

// The lines and blocks detection looks at, each named by its start cell and its cell offsets.
inline constexpr std::array<int, 5> kColumnOffsets{0, 9, 18, 27, 36};
inline constexpr std::array<int, 5> kRowOffsets{0, 1, 2, 3, 4};
inline constexpr std::array<int, 5> kDownRightOffsets{0, 10, 20, 30, 40};
inline constexpr std::array<int, 5> kDownLeftOffsets{0, 8, 16, 24, 32};
inline constexpr std::array<int, 9> kSquareOffsets{0, 1, 2, 9, 10, 11, 18, 19, 20};

// Column windows run column by column from the left, top to bottom within a column.
constexpr int ColumnWindowStart(int k) { return 9 * (k % 5) + k / 5; }
// Row windows run row by row from the top, left to right within a row.
constexpr int RowWindowStart(int k) { return 9 * (k / 5) + k % 5; }
// Diagonal windows run row by row on their top cell.
constexpr int DownRightWindowStart(int k) { return 9 * (k / 5) + k % 5; }
constexpr int DownLeftWindowStart(int k) { return 9 * (k / 5) + 4 + k % 5; }
// Square windows run row by row on their top-left cell.
constexpr int SquareWindowStart(int k) { return 9 * (k / 7) + k % 7; }

inline constexpr int kLineWindowCount = 45;
inline constexpr int kDiagonalWindowCount = 25;
inline constexpr int kUpperSquareWindows = 28;  // top-left cell in rows 0 to 3
inline constexpr int kSquareWindowCount = 49;

template <std::size_t kCells>
std::int32_t WindowSum(const Board& board, int start, const std::array<int, kCells>& offsets) {
  std::int32_t sum = 0;
  for (int offset : offsets) sum += TagWeight(board[start + offset].tag);
  return sum;
}

}  // namespace velmora
