// Painting of Form1's own client area; the buttons, panels and canvas paint themselves.
#include "layout.h"
#include "main_window.h"
#include "template_pictures.h"

namespace velmora::window {
namespace {

constexpr Rgb kTitleText = kPaleGreen;
constexpr Rgb kScoreBox{255, 255, 255};

void BlitTemplate(HDC dc, const MemoryImage& store, int templateIndex, int left, int top) {
  BitBlt(dc, left, top, kTemplateSize, kTemplateSize, store.dc(), templateIndex * kTemplateSize, 0,
         SRCCOPY);
}

}  // namespace

void MainWindow::Paint(HDC dc, const RECT& area) {
  // Composed off-screen first, so a dragged picture never flickers over the cells; only the part
  // to be painted, so a drag's small moves stay cheap.
  {
    const ClipScope clip(composed_.dc(), area);
    PaintContent(composed_.dc());
  }
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, composed_.dc(),
         area.left, area.top, SRCCOPY);
}

void MainWindow::PaintContent(HDC dc) {
  BitBlt(dc, 0, 0, kClientWidth, kClientHeight, background_.dc(), 0, 0, SRCCOPY);
  PaintLabels(dc);
  PaintCells(dc);
  PaintDragImage(dc);
}

void MainWindow::PaintLabels(HDC dc) {
  SetBkMode(dc, TRANSPARENT);

  // lblVelmora shares the window's background colour, flash included.
  RECT title = ToPixels(kTitle);
  FillSolid(dc, title, ToColorref(backColour_));
  {
    const Selection font(dc, titleFont_.get());
    SetTextColor(dc, ToColorref(kTitleText));
    DrawTextA(dc, "VELMORA", -1, &title, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }

  RECT score = ToPixels(kScore);
  FillSolid(dc, score, ToColorref(kScoreBox));
  const Selection font(dc, scoreFont_.get());
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, scoreText_.c_str(), -1, &score, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void MainWindow::PaintCells(HDC dc) {
  const Board& board = game_.board();
  for (int i = 0; i < kCellCount; ++i) {
    const RECT cell = CellRect(i);
    if (board[i].HasPicture()) {
      BlitTemplate(dc, templates_, board[i].picture, cell.left, cell.top);
    } else {
      FillSolid(dc, cell, ToColorref(board[i].background));
    }
  }
}

void MainWindow::PaintDragImage(HDC dc) {
  if (!Dragging()) return;
  const RECT image = DragImageRect();
  const Cell& source = game_.board()[dragSource_];
  // A vacated cell can still be dragged: it has no picture, so only its outline moves.
  if (source.HasPicture()) {
    BlitTemplate(dc, templates_, source.picture, image.left, image.top);
  } else {
    DrawFocusRect(dc, &image);
  }
}

}  // namespace velmora::window
