#pragma once

#include <cstdint>

namespace velmora {

// A decimal with four places, held in ten-thousandths, like the fixed-point money type the game's
// constants come from.
struct Fixed4 {
  std::int64_t tenThousandths = 0;
  friend constexpr auto operator<=>(Fixed4, Fixed4) = default;
};

constexpr Fixed4 kColourFactor{71800};  // 7.18: seven colours plus a 0.18 share of jokers
constexpr Fixed4 kPositionFactor{810000};  // 81 cells
constexpr Fixed4 kVanishColourFactor{80000};  // the seven colours and the jokers
constexpr Fixed4 kVanishFactor{71000};  // 7.1
constexpr Fixed4 kVanishThreshold{70000};
constexpr Fixed4 kBlockerFactor{93600};  // 9.36
constexpr Fixed4 kBlockerThreshold{90000};

// Int(u * factor). Exact for any u with at most 36 significant bits (the program's generator gives
// 24), so a draw next to a bucket boundary lands in the bucket the real product falls in.
int FloorTimes(double u, Fixed4 factor);

// u * factor rounded to four decimal places, half to even.
Fixed4 RoundedTimes(double u, Fixed4 factor);

}  // namespace velmora
