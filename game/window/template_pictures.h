#pragma once

#include <array>

#include "engine/cell.h"

namespace velmora::window {

// The ten template pictures the engine puts into cells (index = Template), built by code.
constexpr int kTemplateSize = 62;
constexpr int kTemplateCount = 10;
constexpr int kBevelWidth = 4;

using TemplatePicture = std::array<Rgb, kTemplateSize * kTemplateSize>;  // row by row

// Base colours of the seven tiles, red to magenta; the joker's stripes use them in this order.
inline constexpr std::array<Rgb, kColourCount> kTileColours{{
    {255, 0, 0}, {255, 196, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}}};

// Bevel ring `ring` (0 = outermost) of a light edge (top, left) or of a dark edge (bottom, right).
Rgb LightRing(Rgb base, int ring);
Rgb DarkRing(Rgb base, int ring);

TemplatePicture BuildTemplate(int index);

}  // namespace velmora::window
