#pragma once

#include <string>

#include "board.h"

namespace velmora::testing {

// Boards drawn as text, nine rows of nine characters (spaces ignored):
// '.' empty, R O Y G C B M the colours red to magenta, J joker, X blocker, F flames (vanishing).
void SetBoard(Board& board, const std::string& rows);
std::string BoardText(const Board& board);
int CountFree(const Board& board);

}  // namespace velmora::testing

namespace velmora::testing {
// Board text in the form BoardText gives, from rows written with any spacing.
std::string Rows(const std::string& rows);
}  // namespace velmora::testing
