/*
 * Paints an owner-drawn button: the whole item is filled first with a brush that the GdiObject
 * wrapper deletes on return, then the caption goes on top, and the focus rectangle is drawn last
 * over both.
 */
#include "flat_button.h"

#include "form_layouts.h"
#include "gdi_object.h"

namespace velmora::window::high_scores {

void DrawFlatButton(const DRAWITEMSTRUCT& item, HFONT font) {
  const HDC dc = item.hDC;
  RECT face = item.rcItem;
  const GdiObject<HBRUSH> faceBrush(CreateSolidBrush(kFormBackground));
  FillRect(dc, &face, faceBrush.get());

  char caption[64];
  GetWindowTextA(item.hwndItem, caption, sizeof caption);
  // Only the caption's rectangle moves. The fill already covered the full item, so the shifted
  // text leaves nothing behind.
  if (item.itemState & ODS_SELECTED) OffsetRect(&face, 1, 1);
  const HGDIOBJ previousFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // DT_VCENTER works only together with DT_SINGLELINE. Without DT_NOPREFIX, an ampersand in the
  // caption underlines the letter after it. The caption is cut at 63 bytes.
  DrawTextA(dc, caption, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previousFont);

  if (item.itemState & ODS_FOCUS) {
    // Uses the unshifted rectangle, so the focus rectangle stays still while the button is
    // pressed.
    RECT focus = item.rcItem;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace velmora::window::high_scores
