#pragma once

namespace velmora {

// The engine's only source of chance. Injected so that a test can script every draw and see every
// reseed; the program uses a clock-seeded generator.
class UniformSource {
 public:
  virtual ~UniformSource() = default;
  // Starts a new sequence from the system clock.
  virtual void Reseed() = 0;
  // The next value u with 0 <= u < 1.
  virtual double Next() = 0;
};

}  // namespace velmora
