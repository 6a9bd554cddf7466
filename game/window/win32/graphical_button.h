#pragma once

#include <windows.h>

namespace velmora::window {

// Paints an owner-drawn graphical button: a raised edge around a solid `face` with the black
// caption centred, its mnemonic underlined; pressed, the edge sinks and the caption moves by one
// pixel; focused, a dotted focus rectangle.
void DrawGraphicalButton(const DRAWITEMSTRUCT& item, HFONT font, COLORREF face);

}  // namespace velmora::window
