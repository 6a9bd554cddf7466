#pragma once

#include <array>

#include "cell.h"

namespace velmora {

constexpr int kBoardSide = 9;
constexpr int kCellCount = kBoardSide * kBoardSide;

// The 81 cells, index = 9 * row + column with row 0 at the top.
class Board {
 public:
  Cell& operator[](int index) { return cells_[index]; }
  const Cell& operator[](int index) const { return cells_[index]; }

  // Empties a cell; its enabled state and background stay.
  void ClearCell(int index);
  // Shows template k (0 to 7) in the cell with its tag and makes it draggable.
  void PlaceTemplate(int index, int templateIndex);

  bool AnyFree() const;
  void SetAllEnabled(bool enabled);

 private:
  std::array<Cell, kCellCount> cells_{};
};

}  // namespace velmora
