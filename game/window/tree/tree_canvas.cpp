#include "tree_canvas.h"

#include <cmath>

#include "tree_drawing.h"

namespace velmora::window {
namespace {

constexpr COLORREF kBackground = RGB(230, 255, 230);
constexpr COLORREF kPenColour = RGB(0, 128, 0);
constexpr int kTwipsPerPixel = 15;

// 15 is odd, so a whole number of twips is never halfway between two pixels.
int ToPixels(int twips) { return static_cast<int>(std::lround(twips / double{kTwipsPerPixel})); }

// The tree's pen, selected into the DC while it lives; a new width replaces it.
class TreePen {
 public:
  explicit TreePen(HDC dc) : dc_(dc) {}
  TreePen(const TreePen&) = delete;
  TreePen& operator=(const TreePen&) = delete;
  ~TreePen() { Release(); }

  void SetWidth(int widthPx) {
    if (pen_ && widthPx == widthPx_) return;
    HPEN pen = CreatePen(PS_SOLID, widthPx, kPenColour);
    HGDIOBJ previous = SelectObject(dc_, pen);
    if (pen_) {
      DeleteObject(pen_);
    } else {
      original_ = previous;
    }
    pen_ = pen;
    widthPx_ = widthPx;
  }

 private:
  void Release() {
    if (!pen_) return;
    SelectObject(dc_, original_);
    DeleteObject(pen_);
  }

  HDC dc_;
  HPEN pen_ = nullptr;
  HGDIOBJ original_ = nullptr;
  int widthPx_ = 0;
};

// Keeps the caller's clip region and current position: the tree stays inside its area.
class ClippedTo {
 public:
  ClippedTo(HDC dc, const RECT& area) : dc_(dc), saved_(SaveDC(dc)) {
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  }
  ClippedTo(const ClippedTo&) = delete;
  ClippedTo& operator=(const ClippedTo&) = delete;
  ~ClippedTo() { RestoreDC(dc_, saved_); }

 private:
  HDC dc_;
  int saved_;
};

}  // namespace

void PaintTree(HDC dc, int innerWidthPx, int innerHeightPx, velmora::UniformSource& random) {
  const RECT area{0, 0, innerWidthPx, innerHeightPx};
  const ClippedTo clip(dc, area);
  HBRUSH background = CreateSolidBrush(kBackground);
  FillRect(dc, &area, background);
  DeleteObject(background);

  TreePen pen(dc);
  DrawTree(innerWidthPx * kTwipsPerPixel, innerHeightPx * kTwipsPerPixel, random,
           [&](const TreeSegment& segment) {
             const POINT from{ToPixels(segment.from.x), ToPixels(segment.from.y)};
             const POINT to{ToPixels(segment.to.x), ToPixels(segment.to.y)};
             // Most 5-twip steps stay within one pixel: nothing to draw.
             if (from.x == to.x && from.y == to.y) return;
             pen.SetWidth(segment.penWidthPx);
             MoveToEx(dc, from.x, from.y, nullptr);
             LineTo(dc, to.x, to.y);
           });
}

}  // namespace velmora::window
