// The notice that heads the "License Information" box, carried by the stub itself. Like the
// package's texts it is stored scrambled; the compiler scrambles it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "installer_state.h"
#include "text_scramble.h"

namespace zendrix {

struct ScrambledNotice {
  std::uint8_t bytes[kInfoNoticeLength];
};

constexpr ScrambledNotice ScrambleNotice(const char (&plain)[kInfoNoticeLength + 1]) {
  ScrambledNotice scrambled{};
  std::uint32_t state = kScrambleSeed;
  scrambled.bytes[0] = static_cast<std::uint8_t>(plain[0]);
  for (std::size_t i = 1; i < kInfoNoticeLength; ++i) {
    scrambled.bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(plain[i]) ^
                                                   NextScrambleKey(state));
  }
  return scrambled;
}

// Unscrambles the built-in notice into `notice`, zero-terminated.
void UnscrambleInfoNotice(char (&notice)[kInfoNoticeLength + 1]);

}  // namespace zendrix
