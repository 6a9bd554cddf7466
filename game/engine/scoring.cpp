#include <limits>

#include "game.h"

namespace velmora {

void Game::SpaltenTreffer() {
  Treffer5er();
  columnHit_ = true;
}

void Game::ZeilenTreffer() {
  Treffer5er();
  rowHit_ = true;
}

void Game::DiagonalenTreffer() {
  Treffer5er();
  diagonalHit_ = true;
}

void Game::QuadrateObenTreffer() {
  Treffer9er();
  upperSquareHit_ = true;
}

void Game::QuadrateUntenTreffer() {
  Treffer9er();
  lowerSquareHit_ = true;
}

void Game::Treffer5er() {
  window_.PlaySoundFile(sounds::kBand, SoundMode::Asynchronous);
  window_.RedrawTree();
  AddPoints(bandPoints);
}

void Game::Treffer9er() {
  // Disabled while the tree redraw lets waiting events through, so no drop lands mid-square.
  SetAllCellsEnabled(false);
  window_.PlaySoundFile(sounds::kSquare, SoundMode::Asynchronous);
  window_.RedrawTree();
  AddPoints(squarePoints);
  VanishColour();
  SetAllCellsEnabled(true);
}

void Game::AddPoints(std::int16_t points) {
  // The score is a 16-bit counter; it stops at its largest value instead of turning negative.
  constexpr int kMaxScore = std::numeric_limits<std::int16_t>::max();
  const int sum = score_ + points;
  score_ = static_cast<std::int16_t>(sum > kMaxScore ? kMaxScore : sum);
  ShowScore();
}

}  // namespace velmora
