#include "game.h"

#include <string>

namespace velmora {

void Game::PlaceRandomCell() {
  // Draw only when a free cell exists, so the position loop always ends.
  if (!board_.AnyFree()) return;
  const int colour = ColourDraw();
  int position;
  do {
    position = PositionDraw();
  } while (!board_[position].IsFree());
  PlaceTemplate(position, colour);
}

void Game::Neufelder() {
  gameEnded_ = false;
  for (int n = 0; n < 3; ++n) PlaceRandomCell();
  if (board_.AnyFree()) {
    window_.PlaySoundFile(sounds::kNewCells, SoundMode::Asynchronous);
    return;
  }
  // A full board gets three whole detection passes before it may end the game.
  for (int pass = 0; pass < 3; ++pass) RunDetections();
  if (board_.AnyFree()) return;
  EndGame();
  gameEnded_ = true;
}

void Game::EndGame() {
  window_.PlaySoundFile(sounds::kGameOver, SoundMode::Synchronous);
  SetAllCellsEnabled(false);
  if (score_ > window_.TenthPlaceScore()) window_.OfferHighScore(std::to_string(score_));
}

void Game::RunDetections() {
  Spalten();
  Zeilen();
  Diagonalen();
  QuadrateOben();
  QuadrateUnten();
}

}  // namespace velmora
