/*
 * Handles start-up, start and cancel, plus helpers that pair each board edit with a CellChanged
 * report. Starting runs the cancel path first, then reseeds. It then places three colour cells at
 * distinct random positions, each from one colour draw followed by position draws.
 */
#include "game.h"

#include <string>

namespace velmora {

void Game::Form_Load() {
  score_ = 0;
  columnHit_ = rowHit_ = diagonalHit_ = upperSquareHit_ = lowerSquareHit_ = false;
  gameEnded_ = false;
  ShowScore();
  for (int i = 0; i < kCellCount; ++i) board_[i].background = kInitialFieldColour;
}

void Game::cmdSpielAbbrechen_Click() {
  // The timer is left alone: a vanish under way ends at its tick and finds no flames.
  window_.HidePanels();
  for (int i = 0; i < kCellCount; ++i) {
    board_.ClearCell(i);
    board_[i].enabled = true;
    window_.CellChanged(i);
  }
  score_ = 0;
  ShowScore();
  window_.SetStartButtonVisible(true);
  window_.FocusStartButton();
}

void Game::cmdSpielStarten_Click() {
  window_.HidePanels();
  // Empties and re-enables every cell and zeroes the score before the new cells go in.
  cmdSpielAbbrechen_Click();
  random_.Reseed();
  // Colour before position for each cell; the three cells are distinct.
  int placed[3];
  for (int n = 0; n < 3; ++n) {
    const int colour = ColourDraw();
    int position;
    bool taken;
    do {
      position = PositionDraw();
      taken = false;
      // The board was just emptied, so only this start's earlier picks can collide.
      for (int m = 0; m < n; ++m) taken = taken || placed[m] == position;
    } while (taken);
    placed[n] = position;
    PlaceTemplate(position, colour);
  }
  window_.PlaySoundFile(sounds::kNewCells, SoundMode::Asynchronous);
  window_.SetStartButtonVisible(false);
}

bool Game::CanStartDrag(int index) const { return board_[index].enabled && board_[index].draggable; }

bool Game::AcceptsDrop(int index) const { return board_[index].enabled; }

void Game::ClearCell(int index) {
  board_.ClearCell(index);
  window_.CellChanged(index);
}

void Game::PlaceTemplate(int index, int templateIndex) {
  board_.PlaceTemplate(index, templateIndex);
  window_.CellChanged(index);
}

void Game::SetAllCellsEnabled(bool enabled) {
  board_.SetAllEnabled(enabled);
  for (int i = 0; i < kCellCount; ++i) window_.CellChanged(i);
}

// Example: u = 0.5 gives 3.59, which is green; any u of at least 7/7.18 gives 7, the joker.
int Game::ColourDraw() { return FloorTimes(random_.Next(), colourFactor); }

// Example: u = 0.5 gives 40.5, which is cell 40, the centre.
int Game::PositionDraw() { return FloorTimes(random_.Next(), kPositionFactor); }

void Game::ShowScore() { window_.ShowScore(std::to_string(score_)); }

}  // namespace velmora
