// What the engine asks of the window.
#include "layout.h"
#include "main_window.h"
#include "tree/tree_canvas.h"
#include "window_frame.h"

namespace velmora::window {
namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTimerInterval = 400;  // ms: how long flames and the yellow flash stay
// Bounds the paint pass of a tree redraw, should a window keep asking to be painted.
constexpr int kMostPaintMessages = 64;

// The tree redraw lets pending events run once so the window keeps painting. Only paint messages
// run here: a click, a key, a drop or a timer tick handled inside the engine handler that called
// the redraw would change the board in the middle of a scoring. They wait in the queue and run
// once that handler has returned.
void PaintPendingWindows() {
  MSG message;
  for (int n = 0; n < kMostPaintMessages && PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++n)
    DispatchMessageA(&message);
}

}  // namespace

void MainWindow::PlaySoundFile(const char* file, SoundMode mode) { sound_.Play(file, mode); }

void MainWindow::RedrawTree() {
  treeRandom_.Reseed();
  tree_.Fill(ToColorref(kPaleGreen));
  InvalidateRect(canvas_.hwnd(), nullptr, FALSE);
  PaintPendingWindows();
  PaintTree(tree_.dc(), tree_.width(), tree_.height(), treeRandom_);
  InvalidateRect(canvas_.hwnd(), nullptr, FALSE);
}

void MainWindow::ShowScore(const std::string& text) {
  scoreText_ = text;
  const RECT score = ToPixels(kScore);
  InvalidateRect(hwnd(), &score, FALSE);
}

void MainWindow::SetFlashColour(Rgb colour) {
  // A new background colour wipes whatever was drawn on the background, the frame too.
  backColour_ = colour;
  background_.Fill(ToColorref(colour));
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void MainWindow::DrawWindowFrame() {
  DrawWindowFrameLines(background_.dc());
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void MainWindow::SetTimerEnabled(bool enabled) {
  // Enabling a running timer leaves its tick where it was: a second vanish ends with the first.
  if (enabled == timerEnabled_) return;
  timerEnabled_ = enabled;
  if (enabled) {
    SetTimer(hwnd(), kTimerId, kTimerInterval, nullptr);
  } else {
    KillTimer(hwnd(), kTimerId);
  }
}

void MainWindow::CellChanged(int index) {
  const RECT cell = CellRect(index);
  InvalidateRect(hwnd(), &cell, FALSE);
}

void MainWindow::HidePanels() {
  ShowWindow(rulesPanel_.hwnd(), SW_HIDE);
  ShowWindow(informationPanel_.hwnd(), SW_HIDE);
}

void MainWindow::SetStartButtonVisible(bool visible) {
  ShowWindow(GetDlgItem(hwnd(), kStartButton), visible ? SW_SHOW : SW_HIDE);
}

void MainWindow::FocusStartButton() { SetFocus(GetDlgItem(hwnd(), kStartButton)); }

std::int16_t MainWindow::TenthPlaceScore() { return tenthPlaceScore_; }

void MainWindow::OfferHighScore(const std::string& scoreText) { scores_->OfferEntry(scoreText); }

}  // namespace velmora::window
