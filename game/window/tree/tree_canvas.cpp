#include "tree_canvas.h"

namespace velmora::window {

void PaintTree(HDC dc, int innerWidthPx, int innerHeightPx, velmora::UniformSource&) {
  const RECT area{0, 0, innerWidthPx, innerHeightPx};
  HBRUSH background = CreateSolidBrush(RGB(230, 255, 230));
  FillRect(dc, &area, background);
  DeleteObject(background);
}

}  // namespace velmora::window
