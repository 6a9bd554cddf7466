/*
 * Implements the Board edits that the engine and the tests share: emptying or filling one cell,
 * testing for any free cell, and enabling or disabling every cell for input.
 */
#include "board.h"

#include <algorithm>
#include <cassert>

namespace velmora {

void Board::ClearCell(int index) {
  Cell& cell = cells_[index];
  cell.picture = kNoPicture;
  cell.draggable = false;
  cell.tag = Tag::Empty;
}

void Board::PlaceTemplate(int index, int templateIndex) {
  assert(templateIndex >= kRed && templateIndex <= kJoker);
  Cell& cell = cells_[index];
  cell.picture = static_cast<std::int8_t>(templateIndex);
  // Tags 0 to 7 equal the template indices, so the picture and the tag agree.
  cell.tag = TemplateTag(templateIndex);
  cell.draggable = true;
}

bool Board::AnyFree() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.IsFree(); });
}

void Board::SetAllEnabled(bool enabled) {
  for (Cell& cell : cells_) cell.enabled = enabled;
}

}  // namespace velmora
