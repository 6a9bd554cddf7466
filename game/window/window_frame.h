#pragma once

#include <windows.h>

namespace velmora::window {

// The raised four-pixel green bevel Form1 draws around itself: sixteen one-pixel lines, light on
// the top and left, dark on the bottom and right, later lines overdrawing earlier ones at the
// corners.
void DrawWindowFrameLines(HDC dc);

}  // namespace velmora::window
