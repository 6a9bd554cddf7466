/*
 * Implements the two child window kinds of Form1 on WindowBase: a panel that paints fixed text and
 * hides on a click, and a box that copies a memory image into itself. Both are made through
 * WindowBase::Create under their own class names; the panel lacks WS_VISIBLE, so it starts hidden,
 * while the box shows itself without activating.
 */
#include "child_windows.h"

namespace velmora::window {
namespace {

constexpr const char* kPanelClass = "VelmoraTextPanel";
constexpr const char* kImageBoxClass = "VelmoraImageBox";
constexpr int kPanelMargin = 2;  // as a text box keeps its text off the edge

}  // namespace

bool TextPanel::Create(HWND parent, int id, const RECT& area) {
  return WindowBase::Create(InstanceOf(parent), kPanelClass, "", WS_CHILD, 0, area, parent, id);
}

void TextPanel::PaintContent(HDC dc) {
  RECT area;
  GetClientRect(hwnd(), &area);
  FillSolid(dc, area, style_.background);
  InflateRect(&area, -kPanelMargin, -kPanelMargin);
  const Selection selected(dc, style_.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, style_.text, -1, &area, style_.alignment | DT_WORDBREAK | DT_NOPREFIX);
}

LRESULT TextPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    // A click anywhere on the panel hides it; it returns only when the owner shows it again.
    ShowWindow(hwnd(), SW_HIDE);
    return 0;
  }
  return WindowBase::HandleMessage(message, wParam, lParam);
}

bool ImageBox::Create(HWND parent, int id, const RECT& area) {
  if (!WindowBase::Create(InstanceOf(parent), kImageBoxClass, "", WS_CHILD, WS_EX_CLIENTEDGE, area,
                          parent, id)) {
    return false;
  }
  ShowWindow(hwnd(), SW_SHOWNA);
  return true;
}

void ImageBox::PaintContent(HDC dc) {
  BitBlt(dc, 0, 0, image_.width(), image_.height(), image_.dc(), 0, 0, SRCCOPY);
}

}  // namespace velmora::window
