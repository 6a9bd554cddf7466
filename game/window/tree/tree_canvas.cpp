#include "tree_canvas.h"

#include <optional>

#include "gdi.h"
#include "tree_drawing.h"
#include "twips.h"

namespace velmora::window {
namespace {

constexpr COLORREF kBackground = RGB(230, 255, 230);
constexpr COLORREF kPenColour = RGB(0, 128, 0);

// The tree's pen, selected into the DC while it lives; a new width replaces it.
class TreePen {
 public:
  explicit TreePen(HDC dc) : dc_(dc) {}

  void SetWidth(int widthPx) {
    if (pen_ && widthPx == widthPx_) return;
    selected_.reset();
    pen_ = Pen(CreatePen(PS_SOLID, widthPx, kPenColour));
    selected_.emplace(dc_, pen_.get());
    widthPx_ = widthPx;
  }

 private:
  HDC dc_;
  Pen pen_;  // outlives its selection
  std::optional<Selection> selected_;
  int widthPx_ = 0;
};

}  // namespace

void PaintTree(HDC dc, int innerWidthPx, int innerHeightPx, velmora::UniformSource& random) {
  // Keeps the caller's clip region and current position: the tree stays inside its area.
  const RECT area{0, 0, innerWidthPx, innerHeightPx};
  const ClipScope clip(dc, area);
  FillSolid(dc, area, kBackground);

  TreePen pen(dc);
  DrawTree(innerWidthPx * kTwipsPerPixel, innerHeightPx * kTwipsPerPixel, random,
           [&](const TreeSegment& segment) {
             const POINT from{RoundToPixels(segment.from.x), RoundToPixels(segment.from.y)};
             const POINT to{RoundToPixels(segment.to.x), RoundToPixels(segment.to.y)};
             // Most 5-twip steps stay within one pixel: nothing to draw.
             if (from.x == to.x && from.y == to.y) return;
             pen.SetWidth(segment.penWidthPx);
             MoveToEx(dc, from.x, from.y, nullptr);
             LineTo(dc, to.x, to.y);
           });
}

}  // namespace velmora::window
