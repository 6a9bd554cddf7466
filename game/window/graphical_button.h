#pragma once

#include <windows.h>

namespace velmora::window {

// Paints an owner-drawn button of Form1: a raised edge around a solid pale green face with the
// black caption centred, its mnemonic underlined; pressed, the edge sinks and the caption moves
// by one pixel; focused, a dotted focus rectangle.
void DrawGraphicalButton(const DRAWITEMSTRUCT& item, HFONT font);

}  // namespace velmora::window
