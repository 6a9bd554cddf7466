/*
 * Each call reseeds, so scrambling twice restores the text; lengths 0 and 1 change nothing.
 */
#include "text_scramble.h"

namespace zendrix {

void ScrambleText(std::uint8_t* text, std::size_t length) {
  std::uint32_t state = kScrambleSeed;
  for (std::size_t i = 1; i < length; ++i) {
    text[i] ^= NextScrambleKey(state);
  }
}

}  // namespace zendrix
