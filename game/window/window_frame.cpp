/*
 * Draws the bevel from a fixed table of endpoints and colours, in table order. The coordinates fit
 * an area 800 pixels wide and 600 high.
 */
#include "window_frame.h"

#include "gdi.h"

namespace velmora::window {
namespace {

struct FrameLine {
  POINT from, to;
  COLORREF colour;
};

// Each edge is four lines, one per pixel inward. Top and left go from green 245 at the outside
// down to 140 in steps of 35. Bottom and right go from 5 at the outside up to 80 in steps of 25.
constexpr FrameLine kFrameLines[] = {
    {{0, 0}, {799, 0}, RGB(0, 245, 0)},     {{0, 1}, {799, 1}, RGB(0, 210, 0)},
    {{0, 2}, {799, 2}, RGB(0, 175, 0)},     {{0, 3}, {799, 3}, RGB(0, 140, 0)},
    {{0, 596}, {799, 596}, RGB(0, 80, 0)},  {{0, 597}, {799, 597}, RGB(0, 55, 0)},
    {{0, 598}, {799, 598}, RGB(0, 30, 0)},  {{0, 599}, {799, 599}, RGB(0, 5, 0)},
    {{0, 0}, {0, 599}, RGB(0, 245, 0)},     {{1, 1}, {1, 598}, RGB(0, 210, 0)},
    {{2, 2}, {2, 597}, RGB(0, 175, 0)},     {{3, 3}, {3, 596}, RGB(0, 140, 0)},
    {{796, 3}, {796, 596}, RGB(0, 80, 0)},  {{797, 2}, {797, 597}, RGB(0, 55, 0)},
    {{798, 1}, {798, 598}, RGB(0, 30, 0)},  {{799, 0}, {799, 600}, RGB(0, 5, 0)},
};

}  // namespace

void DrawWindowFrameLines(HDC dc) {
  for (const FrameLine& line : kFrameLines) DrawLine(dc, line.from, line.to, line.colour);
}

}  // namespace velmora::window
