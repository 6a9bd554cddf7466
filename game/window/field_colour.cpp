/*
 * Steps the empty-cell colour through a fixed six-colour cycle; the last entry, {255, 230, 230},
 * wraps to kInitialFieldColour.
 */
#include "field_colour.h"

#include <array>

namespace velmora::window {

std::optional<Rgb> NextFieldColour(Rgb current) {
  constexpr std::array<Rgb, 6> kCycle{{
      kInitialFieldColour, {255, 255, 255}, {230, 230, 230}, {195, 195, 195}, {0, 0, 0}, {255, 230, 230}}};
  for (std::size_t i = 0; i < kCycle.size(); ++i) {
    if (kCycle[i] == current) return kCycle[(i + 1) % kCycle.size()];
  }
  return std::nullopt;
}

}  // namespace velmora::window
