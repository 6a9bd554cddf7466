#pragma once

#include <windows.h>

namespace velmora::window {

// The game's windows were designed in twips; 15 twips make one pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
  int left, top, width, height;
};

// Places controls and areas as the forms always did: each edge truncated to whole pixels.
constexpr RECT ToPixels(TwipRect r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, (r.left + r.width) / kTwipsPerPixel,
          (r.top + r.height) / kTwipsPerPixel};
}

// The nearest pixel, for drawn coordinates; 15 is odd, so a whole number of twips is never
// halfway between two pixels.
constexpr int RoundToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

}  // namespace velmora::window
