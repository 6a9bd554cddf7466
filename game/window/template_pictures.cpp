#include "template_pictures.h"

#include <algorithm>
#include <cstdint>

namespace velmora::window {
namespace {

// Mixed towards white by these shares of 255 on the light edges, scaled down to these shares on
// the dark ones, outermost ring first: a raised tile lit from the top left.
constexpr int kLightShares[kBevelWidth] = {160, 120, 80, 40};
constexpr int kDarkShares[kBevelWidth] = {95, 135, 175, 215};
// The blocker is grey: its light rings are fixed greys and its dark rings black.
constexpr Rgb kBlockerLightRings[kBevelWidth] = {{248, 248, 248}, {219, 219, 219}, {188, 188, 188}, {158, 158, 158}};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};

constexpr int kJokerStripe = 9;
constexpr int kBlockerSquare = 16;

std::uint8_t Lighter(std::uint8_t c, int share) {
  return static_cast<std::uint8_t>(c + ((255 - c) * share + 127) / 255);
}
std::uint8_t Darker(std::uint8_t c, int share) {
  return static_cast<std::uint8_t>((c * share + 127) / 255);
}

// Which bevel ring a pixel lies on and whether it is light; ring -1 is the flat inside. On the
// top-right and bottom-left diagonals a light and a dark edge are equally near: light wins.
struct BevelPlace {
  int ring;
  bool light;
};
BevelPlace PlaceOf(int x, int y) {
  const int last = kTemplateSize - 1;
  const int lightDistance = std::min(x, y);
  const int darkDistance = std::min(last - x, last - y);
  const int ring = std::min(lightDistance, darkDistance);
  if (ring >= kBevelWidth) return {-1, false};
  return {ring, lightDistance <= darkDistance};
}

template <class Pattern, class Bevel>
TemplatePicture Build(Pattern pattern, Bevel bevel) {
  TemplatePicture picture;
  for (int y = 0; y < kTemplateSize; ++y) {
    for (int x = 0; x < kTemplateSize; ++x) {
      const Rgb base = pattern(x, y);
      const BevelPlace place = PlaceOf(x, y);
      picture[y * kTemplateSize + x] = place.ring < 0 ? base : bevel(base, place);
    }
  }
  return picture;
}

Rgb TileBevel(Rgb base, BevelPlace place) {
  return place.light ? LightRing(base, place.ring) : DarkRing(base, place.ring);
}

TemplatePicture Tile(Rgb base) {
  return Build([base](int, int) { return base; }, TileBevel);
}

// Stripes one square wide, each row of squares shifted one square to the right, so every
// down-right diagonal keeps one colour.
TemplatePicture Joker() {
  return Build(
      [](int x, int y) {
        const int column = x / kJokerStripe, row = y / kJokerStripe;
        return kTileColours[((column - row) % kColourCount + kColourCount) % kColourCount];
      },
      TileBevel);
}

TemplatePicture Blocker() {
  return Build(
      [](int x, int y) {
        return ((x / kBlockerSquare + y / kBlockerSquare) % 2 == 0) ? kBlack : kGrey;
      },
      [](Rgb, BevelPlace place) { return place.light ? kBlockerLightRings[place.ring] : kBlack; });
}

// Flames: red with a random share of green (red to orange to yellow), yellower towards the
// bottom. A fixed-seed generator keeps the picture the same on every start.
TemplatePicture Flame() {
  TemplatePicture picture;
  std::uint32_t state = 12345;
  for (int y = 0; y < kTemplateSize; ++y) {
    for (int x = 0; x < kTemplateSize; ++x) {
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 24);  // 0 to 255
      const int green = std::min(255, noise * 3 / 4 + y * 2);
      picture[y * kTemplateSize + x] = {255, static_cast<std::uint8_t>(green), 0};
    }
  }
  return picture;
}

}  // namespace

Rgb LightRing(Rgb base, int ring) {
  const int share = kLightShares[ring];
  return {Lighter(base.r, share), Lighter(base.g, share), Lighter(base.b, share)};
}

Rgb DarkRing(Rgb base, int ring) {
  const int share = kDarkShares[ring];
  return {Darker(base.r, share), Darker(base.g, share), Darker(base.b, share)};
}

TemplatePicture BuildTemplate(int index) {
  switch (index) {
    case kJoker: return Joker();
    case kFlame: return Flame();
    case kBlockerPicture: return Blocker();
    default: return Tile(kTileColours[index]);
  }
}

}  // namespace velmora::window
