#pragma once

#include <windows.h>

#include "gdi.h"

namespace velmora::window {

// A text panel over the board (rules, information): fixed text on a solid background; a click on
// it hides it. `style` must outlive the window.
struct TextPanelStyle {
  const char* text;     // Windows-1252, CR LF line ends
  COLORREF background;
  UINT alignment;       // DT_LEFT or DT_CENTER
  HFONT font;
};
HWND CreateTextPanel(HWND parent, int id, const RECT& area, const TextPanelStyle* style);

// A picture box with the standard sunken single border that shows `image` (which must outlive
// it) in its client area: the tree canvas.
HWND CreateImageBox(HWND parent, int id, const RECT& area, const MemoryImage* image);

}  // namespace velmora::window
