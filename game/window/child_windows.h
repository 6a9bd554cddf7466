#pragma once

#include <windows.h>

#include "gdi.h"
#include "window_base.h"

namespace velmora::window {

// A text panel over the board (rules, information): fixed text on a solid background; a click on
// it hides it. Created hidden.
struct TextPanelStyle {
  const char* text;     // Windows-1252, CR LF line ends
  COLORREF background;
  UINT alignment;       // DT_LEFT or DT_CENTER
  HFONT font;
};

class TextPanel final : public WindowBase {
 public:
  explicit TextPanel(const TextPanelStyle& style) : style_(style) {}
  bool Create(HWND parent, int id, const RECT& area);

 private:
  void PaintContent(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  TextPanelStyle style_;
};

// A picture box with the standard sunken single border that shows `image` (which must outlive
// it) in its client area: the tree canvas. Created visible.
class ImageBox final : public WindowBase {
 public:
  explicit ImageBox(const MemoryImage& image) : image_(image) {}
  bool Create(HWND parent, int id, const RECT& area);

 private:
  void PaintContent(HDC dc) override;

  const MemoryImage& image_;
};

}  // namespace velmora::window
