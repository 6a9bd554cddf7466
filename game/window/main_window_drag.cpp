// Drag and drop of cells: a drag starts on a cell the engine lets go, the picture follows the
// mouse, and a release over a cell that accepts it is the engine's drop. A release anywhere else,
// Escape or a lost mouse capture ends the drag with nothing done.
#include "layout.h"
#include "main_window.h"

namespace velmora::window {

int MainWindow::CellAt(POINT at) const {
  // A visible panel or button over the point takes the drop, not the cell under it.
  if (ChildWindowFromPointEx(hwnd(), at, CWP_SKIPINVISIBLE) != hwnd()) return -1;
  for (int i = 0; i < kCellCount; ++i) {
    const RECT cell = CellRect(i);
    if (PtInRect(&cell, at)) return i;
  }
  return -1;
}

RECT MainWindow::DragImageRect() const {
  const int left = dragAt_.x - dragGrab_.x, top = dragAt_.y - dragGrab_.y;
  return {left, top, left + kCellSize, top + kCellSize};
}

void MainWindow::OnLeftButtonDown(POINT at) {
  if (Dragging()) return;
  const int cell = CellAt(at);
  if (cell < 0 || !game_.CanStartDrag(cell)) return;
  const RECT from = CellRect(cell);
  dragSource_ = cell;
  dragGrab_ = {at.x - from.left, at.y - from.top};
  dragAt_ = at;
  // Escape must reach this window, wherever the keyboard focus was.
  SetFocus(hwnd());
  SetCapture(hwnd());
  const RECT image = DragImageRect();
  InvalidateRect(hwnd(), &image, FALSE);
}

void MainWindow::OnMouseMove(POINT at) {
  if (!Dragging()) return;
  RECT image = DragImageRect();
  InvalidateRect(hwnd(), &image, FALSE);
  dragAt_ = at;
  image = DragImageRect();
  InvalidateRect(hwnd(), &image, FALSE);
}

void MainWindow::OnLeftButtonUp(POINT at) {
  if (!Dragging()) return;
  const int source = dragSource_;
  EndDrag();
  const int target = CellAt(at);
  if (target >= 0 && game_.AcceptsDrop(target)) game_.picP_DragDrop(target, source);
}

void MainWindow::CancelDrag() {
  if (Dragging()) EndDrag();
}

void MainWindow::EndDrag() {
  const RECT image = DragImageRect();
  InvalidateRect(hwnd(), &image, FALSE);
  // Cleared before the capture goes, so the capture-changed message finds no drag to cancel.
  dragSource_ = -1;
  if (GetCapture() == hwnd()) ReleaseCapture();
}

}  // namespace velmora::window
