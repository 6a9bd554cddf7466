/*
 * Paints an owner-drawn button from the state in its DRAWITEMSTRUCT: face, then edge, caption and
 * focus. BF_ADJUST shrinks the face by the edge, so caption and focus rectangle stay inside it.
 */
#include "graphical_button.h"

#include "gdi.h"
#include "layout.h"

namespace velmora::window {

void DrawGraphicalButton(const DRAWITEMSTRUCT& item, HFONT font) {
  const HDC dc = item.hDC;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  RECT face = item.rcItem;
  FillSolid(dc, face, ToColorref(kButtonFace));
  DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);

  char caption[64];
  // GetWindowTextA cuts a longer caption to fit the 64-byte buffer.
  GetWindowTextA(item.hwndItem, caption, sizeof caption);
  RECT text = face;
  if (pressed) OffsetRect(&text, 1, 1);
  const Selection selected(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  if (item.itemState & ODS_FOCUS) {
    RECT focus = face;
    InflateRect(&focus, -1, -1);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace velmora::window
