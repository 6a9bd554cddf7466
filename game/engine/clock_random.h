#pragma once

#include <cstdint>

#include "uniform_source.h"

namespace velmora {

// A 24-bit linear congruential generator of the classic Basic kind (x = x * 1140671485 + 12820163
// mod 2^24, u = x / 2^24), reseeded from the clock. Values with 24 significant bits also keep every
// product of the draws exact in double precision.
class ClockRandom final : public UniformSource {
 public:
  explicit ClockRandom(std::uint32_t seed = 0x50000) : state_(seed & kMask) {}
  void Reseed() override;
  double Next() override;

 private:
  static constexpr std::uint32_t kMask = 0xFFFFFF;
  std::uint32_t state_;
};

}  // namespace velmora
