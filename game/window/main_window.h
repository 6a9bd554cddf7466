#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "child_windows.h"
#include "engine/game.h"
#include "gdi.h"
#include "scores/score_windows.h"
#include "sound/sound_player.h"
#include "window_base.h"

namespace velmora::window {

// Form1: the board, the title, the score, the tree canvas and the button column. It forwards
// input to the engine and shows what the engine reports through WindowServices.
class MainWindow final : public WindowBase, public WindowServices {
 public:
  // Creates the window hidden and runs the start-up sequence; null when a window or a picture
  // could not be made. `engineRandom` gives the rules their chance and `treeRandom` the tree its
  // shape; the program passes one clock-seeded generator for both.
  static std::unique_ptr<MainWindow> Create(HINSTANCE instance, UniformSource& engineRandom,
                                            UniformSource& treeRandom);
  ~MainWindow() override;

  void Show(int showCommand);
  Game& game() { return game_; }

  // WindowServices.
  void PlaySoundFile(const char* file, SoundMode mode) override;
  void RedrawTree() override;
  void ShowScore(const std::string& text) override;
  void SetFlashColour(Rgb colour) override;
  void DrawWindowFrame() override;
  void SetTimerEnabled(bool enabled) override;
  void CellChanged(int index) override;
  void HidePanels() override;
  void SetStartButtonVisible(bool visible) override;
  void FocusStartButton() override;
  std::int16_t TenthPlaceScore() override;
  void OfferHighScore(const std::string& scoreText) override;

 private:
  MainWindow(HINSTANCE instance, UniformSource& engineRandom, UniformSource& treeRandom);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& area) override;
  void PaintContent(HDC dc) override;

  bool OnCreate();
  bool Load();
  void CentreOnScreen();
  void OnCommand(int id);
  void OnTimer();
  void PaintCells(HDC dc);
  void PaintLabels(HDC dc);
  void PaintDragImage(HDC dc);

  // Commands of the button column.
  void ChangeFieldColour();
  void TogglePanel(const TextPanel& shown, const TextPanel& other);
  void ToggleSound();
  void Quit();

  // Drag and drop of cells.
  void OnLeftButtonDown(POINT at);
  void OnMouseMove(POINT at);
  void OnLeftButtonUp(POINT at);
  void CancelDrag();
  bool Dragging() const { return dragSource_ >= 0; }
  void EndDrag();
  RECT DragImageRect() const;
  int CellAt(POINT at) const;

  HINSTANCE instance_;
  UniformSource& treeRandom_;
  Game game_;
  SoundPlayer sound_;
  std::unique_ptr<ScoreWindows> scores_;
  std::int16_t tenthPlaceScore_ = 0;

  MemoryImage background_;  // the persistent background: window colour and frame lines
  MemoryImage composed_;    // everything of Form1's own client area, blitted in one go
  MemoryImage templates_;   // picF: the ten template pictures side by side
  MemoryImage tree_;
  Font titleFont_, scoreFont_, buttonFont_, panelFont_;
  TextPanel rulesPanel_, informationPanel_;
  ImageBox canvas_;

  Rgb backColour_;
  std::string scoreText_;
  bool timerEnabled_ = false;

  int dragSource_ = -1;
  POINT dragGrab_{};  // where in the cell the drag began
  POINT dragAt_{};
};

}  // namespace velmora::window
