/*
 * Paints an owner-drawn button from its DRAWITEMSTRUCT: the face fill, a raised or sunken edge,
 * the caption centred in the given font, and a focus rectangle.
 */
#include "graphical_button.h"

#include "gdi.h"

namespace velmora::window {

void DrawGraphicalButton(const DRAWITEMSTRUCT& item, HFONT font, COLORREF face) {
  const HDC dc = item.hDC;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  RECT inside = item.rcItem;
  FillSolid(dc, inside, face);
  // BF_ADJUST shrinks inside to the area within the edge, so the caption and the focus rectangle
  // stay clear of the border.
  DrawEdge(dc, &inside, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);

  char caption[64];
  // Captions longer than 63 characters are cut off.
  GetWindowTextA(item.hwndItem, caption, sizeof caption);
  RECT text = inside;
  if (pressed) OffsetRect(&text, 1, 1);
  const Selection selected(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  if (item.itemState & ODS_FOCUS) {
    RECT focus = inside;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace velmora::window
