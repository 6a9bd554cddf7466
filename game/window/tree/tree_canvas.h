#pragma once

#include <windows.h>

#include "engine/uniform_source.h"

namespace velmora::window {

// Clears (0, 0, innerWidthPx, innerHeightPx) of the DC to the tree's pale green and draws a whole
// new tree in dark green. Draws from `random` without reseeding it: the caller decides the seed.
void PaintTree(HDC dc, int innerWidthPx, int innerHeightPx, velmora::UniformSource& random);

}  // namespace velmora::window
