#include "text_scramble.h"

namespace zendrix {

void ScrambleText(std::uint8_t* text, std::size_t length) {
  std::uint32_t state = kScrambleSeed;
  for (std::size_t i = 1; i < length; ++i) {
    state = state * 134775813u + 1u;
    // The top seven bits of the state, with the high bit set.
    text[i] ^= static_cast<std::uint8_t>((state >> 25) | 0x80u);
  }
}

}  // namespace zendrix
