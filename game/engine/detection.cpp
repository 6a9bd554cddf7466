/*
 * Finds five-cell bands and nine-cell squares whose summed tag weights equal an entry of a pattern
 * table, then clears and scores the first match. Each routine resets its hit flag and scans
 * windows in the order the detection_windows.h start functions give. It empties the matched cells
 * through Game::ClearCell, then calls its Treffer routine, which adds points and sets the flag
 * again. Callers therefore read the flag only after the call.
 */
#include "game.h"
#include "patterns.h"
#include "detection_windows.h"

namespace velmora {

namespace {

// The start cell of the first window, in window order, whose sum is a pattern; -1 when none is.
// All sums are taken before the first comparison.
template <std::size_t kCells, std::size_t kPatterns>
int FirstMatch(const Board& board, int (*windowStart)(int), int first, int last,
               const std::array<int, kCells>& offsets,
               const std::array<std::int32_t, kPatterns>& patterns) {
  // Sized for the 49 square windows; the band scans use only their first 45 or 25 entries.
  std::array<std::int32_t, kSquareWindowCount> sums{};
  for (int k = first; k < last; ++k) sums[k] = WindowSum(board, windowStart(k), offsets);
  for (int k = first; k < last; ++k) {
    if (IsPattern(patterns, sums[k])) return windowStart(k);
  }
  return -1;
}

template <std::size_t kCells>
int FirstBand(const Board& board, int (*windowStart)(int), int windowCount,
              const std::array<int, kCells>& offsets) {
  // The band table holds five-cell sums, so one helper serves all four line directions.
  return FirstMatch(board, windowStart, 0, windowCount, offsets, bandPatterns);
}

}  // namespace

void Game::Spalten() {
  columnHit_ = false;
  // Example: magenta in column 8, rows 0 to 4, is window 40, since ColumnWindowStart(40) = 9 * 0 +
  // 8.
  const int start = FirstBand(board_, ColumnWindowStart, kLineWindowCount, kColumnOffsets);
  if (start < 0) return;
  ClearColumnBand(start);
  SpaltenTreffer();
}

void Game::Zeilen() {
  rowHit_ = false;
  const int start = FirstBand(board_, RowWindowStart, kLineWindowCount, kRowOffsets);
  if (start < 0) return;
  ClearRowBand(start);
  ZeilenTreffer();
}

void Game::Diagonalen() {
  diagonalHit_ = false;
  // Every down-right window is tried before any down-left one.
  const int downRight =
      FirstBand(board_, DownRightWindowStart, kDiagonalWindowCount, kDownRightOffsets);
  const int downLeft =
      FirstBand(board_, DownLeftWindowStart, kDiagonalWindowCount, kDownLeftOffsets);
  // A down-left match is cleared only when no down-right window matched.
  if (downRight >= 0) {
    ClearDiagonalDownRight(downRight);
  } else if (downLeft >= 0) {
    ClearDiagonalDownLeft(downLeft);
  } else {
    return;
  }
  DiagonalenTreffer();
}

void Game::QuadrateOben() {
  upperSquareHit_ = false;
  // Example: window 27 starts at 9 * 3 + 6 = 33, the last top-left cell in row 3.
  const int start = FirstMatch(board_, SquareWindowStart, 0, kUpperSquareWindows, kSquareOffsets,
                               squarePatterns);
  if (start < 0) return;
  ClearSquare(start);
  QuadrateObenTreffer();
}

void Game::QuadrateUnten() {
  lowerSquareHit_ = false;
  // Starting where the upper scan stops gives each of the 49 windows to exactly one routine.
  const int start = FirstMatch(board_, SquareWindowStart, kUpperSquareWindows, kSquareWindowCount,
                               kSquareOffsets, squarePatterns);
  if (start < 0) return;
  ClearSquare(start);
  QuadrateUntenTreffer();
}

void Game::ClearColumnBand(int start) { ClearCells(start, kColumnOffsets); }
void Game::ClearRowBand(int start) { ClearCells(start, kRowOffsets); }
void Game::ClearDiagonalDownRight(int start) { ClearCells(start, kDownRightOffsets); }
void Game::ClearDiagonalDownLeft(int start) { ClearCells(start, kDownLeftOffsets); }
void Game::ClearSquare(int start) { ClearCells(start, kSquareOffsets); }

void Game::ClearCells(int start, std::span<const int> offsets) {
  for (int offset : offsets) ClearCell(start + offset);
}

}  // namespace velmora
