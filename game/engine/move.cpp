#include "game.h"

namespace velmora {

void Game::picP_DragDrop(int index, int source) {
  // Pictures decide whether anything moves, not tags. A drop that moves nothing is still a turn.
  Cell& target = board_[index];
  Cell& from = board_[source];
  if (!target.HasPicture() && from.HasPicture()) {
    target.picture = from.picture;
    target.tag = from.tag;
    target.draggable = true;
    from.picture = kNoPicture;
    from.tag = Tag::Empty;  // the source keeps its draggable flag and enabled state
    window_.CellChanged(index);
    window_.CellChanged(source);
  }

  // The first find ends the turn.
  Spalten();
  if (columnHit_) return;
  Zeilen();
  if (rowHit_) return;
  Diagonalen();
  if (diagonalHit_) return;
  QuadrateOben();
  if (upperSquareHit_) return;
  QuadrateUnten();
  if (lowerSquareHit_) return;

  Neufelder();
  if (gameEnded_) return;
  RunDetections();
  MaybeVanishColour();
  MaybePlaceBlocker();
  if (!board_.AnyFree()) EndGame();
}

}  // namespace velmora
