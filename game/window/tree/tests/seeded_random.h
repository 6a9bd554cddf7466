#pragma once

#include <cstdint>
#include <random>

#include "engine/uniform_source.h"

namespace velmora::window::testing {

// A repeatable generator for the Win32 tree checks. (The engine's ClockRandom cannot be linked
// there: its include folder has a windows.h that would hide the system's.)
class SeededRandom final : public UniformSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  void Reseed() override {}
  double Next() override { return std::generate_canonical<double, 32>(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace velmora::window::testing
