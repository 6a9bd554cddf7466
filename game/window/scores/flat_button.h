#pragma once

#include <windows.h>

namespace velmora::window::high_scores {

// Paints a button of the high score windows: a flat face in the window's pale green, the black
// caption centred with its mnemonic underlined; pressed, the caption moves by one pixel;
// focused, a dotted focus rectangle.
void DrawFlatButton(const DRAWITEMSTRUCT& item, HFONT font);

}  // namespace velmora::window::high_scores
