/*
 * Steps the 24-bit generator and reseeds it. Reseed folds two clock readings into the current
 * state with XOR rather than replacing it.
 */
#include "clock_random.h"

#include <chrono>

namespace velmora {

void ClockRandom::Reseed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  const auto mixed = static_cast<std::uint64_t>(ticks) * 0x9E3779B97F4A7C15ull;
  state_ = (state_ ^ static_cast<std::uint32_t>(mixed >> 40)) & kMask;
}

double ClockRandom::Next() {
  state_ = (state_ * 1140671485u + 12820163u) & kMask;
  // The state is below 2^24, so the result lies in [0, 1).
  return static_cast<double>(state_) / static_cast<double>(kMask + 1);
}

}  // namespace velmora
