/*
 * Converts between text and Board for tests. SetBoard reads 81 symbols, skipping spaces and
 * newlines, and BoardText writes the tags back one row per line. Rows passes text through both, so
 * boards written with different spacing compare equal.
 */
#include "board_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora::testing {

namespace {

// A symbol's position in this string is its template index and also its tag's value.
constexpr std::string_view kColourSymbols = "ROYGCBMJ";

// Puts one cell into the state a character stands for.
void SetCell(Board& board, int index, char symbol) {
  Cell& cell = board[index];
  if (symbol == '.') {
    board.ClearCell(index);
  } else if (const auto colour = kColourSymbols.find(symbol); colour != std::string_view::npos) {
    board.PlaceTemplate(index, static_cast<int>(colour));
  } else if (symbol == 'X') {
    // Blocker and flame cells get the same fields that MaybePlaceBlocker and a vanish leave on
    // them.
    cell.picture = kBlockerPicture;
    cell.tag = Tag::Blocker;
    cell.draggable = false;
  } else if (symbol == 'F') {
    cell.picture = kFlame;
    cell.tag = Tag::Vanishing;
    cell.draggable = true;
  } else {
    ADD_FAILURE() << "unknown board symbol '" << symbol << "'";
  }
}

}  // namespace

void SetBoard(Board& board, const std::string& rows) {
  int index = 0;
  for (char symbol : rows) {
    if (symbol == ' ' || symbol == '\n') continue;
    // An ASSERT failure returns from SetBoard only; cells it has not reached keep their old state.
    ASSERT_LT(index, kCellCount) << "board text too long";
    SetCell(board, index++, symbol);
  }
  ASSERT_EQ(index, kCellCount) << "board text too short";
}

std::string BoardText(const Board& board) {
  std::string text;
  for (int i = 0; i < kCellCount; ++i) {
    const Cell& cell = board[i];
    char symbol = '?';
    // Only tags are written, so pictures never show in the text.
    switch (cell.tag) {
      case Tag::Empty: symbol = '.'; break;
      case Tag::Blocker: symbol = 'X'; break;
      case Tag::Vanishing: symbol = 'F'; break;
      // Colour and joker tags are 0 to 7, the positions in kColourSymbols.
      default: symbol = kColourSymbols[static_cast<int>(cell.tag)]; break;
    }
    text += symbol;
    if (i % kBoardSide == kBoardSide - 1) text += '\n';
  }
  return text;
}

int CountFree(const Board& board) {
  int free = 0;
  for (int i = 0; i < kCellCount; ++i) free += board[i].IsFree() ? 1 : 0;
  return free;
}

}  // namespace velmora::testing

namespace velmora::testing {
std::string Rows(const std::string& rows) {
  Board board;
  SetBoard(board, rows);
  return BoardText(board);
}
}  // namespace velmora::testing
