#include "game.h"

namespace velmora {

void Game::VanishOfColour(int colour) {
  window_.SetFlashColour(kFlashColour);
  for (int i = 0; i < kCellCount; ++i) {
    if (board_[i].picture == colour) board_[i].tag = Tag::Vanishing;
  }
  // Flames from an earlier vanish whose tick has not come yet are shown again with the new ones.
  for (int i = 0; i < kCellCount; ++i) {
    if (board_[i].tag == Tag::Vanishing) {
      board_[i].picture = kFlame;
      window_.CellChanged(i);
    }
  }
  window_.SetTimerEnabled(true);
}

void Game::VanishColour() {
  random_.Reseed();
  // 0 to 7 with equal chance; 7 makes every joker vanish.
  VanishOfColour(FloorTimes(random_.Next(), kVanishColourFactor));
}

void Game::MaybeVanishColour() {
  random_.Reseed();
  const Fixed4 chance = RoundedTimes(random_.Next(), kVanishFactor);
  const int colour = FloorTimes(random_.Next(), kVanishColourFactor);  // drawn whatever the chance says
  if (chance > kVanishThreshold) VanishOfColour(colour);
}

void Game::MaybePlaceBlocker() {
  random_.Reseed();
  const Fixed4 chance = RoundedTimes(random_.Next(), kBlockerFactor);
  int position = PositionDraw();
  if (chance <= kBlockerThreshold) return;
  // The turn calls this only while a cell is free; a full board would never end the search.
  if (!board_.AnyFree()) return;
  while (!board_[position].IsFree()) position = PositionDraw();
  Cell& cell = board_[position];
  cell.picture = kBlockerPicture;
  cell.tag = Tag::Blocker;
  cell.draggable = false;
  window_.CellChanged(position);
  window_.PlaySoundFile(sounds::kBlocker, SoundMode::Synchronous);
}

void Game::tmrTimer_Timer() {
  for (int i = 0; i < kCellCount; ++i) {
    if (board_[i].tag == Tag::Vanishing) ClearCell(i);
  }
  window_.SetFlashColour(kAfterFlashColour);
  window_.DrawWindowFrame();
  window_.SetTimerEnabled(false);
}

}  // namespace velmora
