#pragma once

#include <cstdint>
#include <span>

#include "board.h"
#include "draws.h"
#include "uniform_source.h"
#include "window_services.h"

namespace velmora {

// The rules of Velmora. Each public routine is one event of the window (a click, a drop, a timer
// tick) or one of the steps those events are made of; the window forwards input and draws what
// the engine reports through WindowServices.
class Game {
 public:
  static constexpr std::int16_t bandPoints = 4;
  static constexpr std::int16_t squarePoints = 17;
  static constexpr Fixed4 colourFactor = kColourFactor;

  Game(WindowServices& window, UniformSource& random) : window_(window), random_(random) {}

  // Start-up share of the engine: initial state, score "0", field colour of every cell.
  void Form_Load();
  void cmdSpielStarten_Click();
  void cmdSpielAbbrechen_Click();
  // A drop of cell `source` on cell `index`, then the turn that follows every drop.
  void picP_DragDrop(int index, int source);
  void tmrTimer_Timer();

  // The mouse rules the window applies before it forwards a drag or a drop.
  bool CanStartDrag(int index) const;
  bool AcceptsDrop(int index) const;

  // New cells and game end.
  void Neufelder();
  void EndGame();

  // Detection: each clears and scores at most one band or square per call.
  void Spalten();
  void Zeilen();
  void Diagonalen();
  void QuadrateOben();
  void QuadrateUnten();

  // Random colour events.
  void VanishColour();
  void MaybeVanishColour();
  void MaybePlaceBlocker();

  Board& board() { return board_; }
  const Board& board() const { return board_; }
  std::int16_t score() const { return score_; }
  bool columnHit() const { return columnHit_; }
  bool rowHit() const { return rowHit_; }
  bool diagonalHit() const { return diagonalHit_; }
  bool upperSquareHit() const { return upperSquareHit_; }
  bool lowerSquareHit() const { return lowerSquareHit_; }
  bool gameEnded() const { return gameEnded_; }

 private:
  void ClearCell(int index);
  void PlaceTemplate(int index, int templateIndex);
  void SetAllCellsEnabled(bool enabled);
  int ColourDraw();
  int PositionDraw();
  void PlaceRandomCell();
  void ShowScore();
  void AddPoints(std::int16_t points);

  // Band and square clearing, by start cell and step pattern.
  void ClearCells(int start, std::span<const int> offsets);
  void ClearColumnBand(int start);
  void ClearRowBand(int start);
  void ClearDiagonalDownRight(int start);
  void ClearDiagonalDownLeft(int start);
  void ClearSquare(int start);

  // Scoring.
  void SpaltenTreffer();
  void ZeilenTreffer();
  void DiagonalenTreffer();
  void QuadrateObenTreffer();
  void QuadrateUntenTreffer();
  void Treffer5er();
  void Treffer9er();

  void VanishOfColour(int colour);
  void RunDetections();

  WindowServices& window_;
  UniformSource& random_;
  Board board_;

  std::int16_t score_ = 0;
  bool columnHit_ = false;
  bool rowHit_ = false;
  bool diagonalHit_ = false;
  bool upperSquareHit_ = false;
  bool lowerSquareHit_ = false;
  bool gameEnded_ = false;
};

}  // namespace velmora
