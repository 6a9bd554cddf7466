#pragma once

// The licence note, message and licence text travel scrambled so that they do not show up as
// plain text in the package. Scrambling and unscrambling are the same XOR.

#include <cstddef>
#include <cstdint>

namespace zendrix {

// Fixed seed of the key stream; the stub and the builder must agree on it.
inline constexpr std::uint32_t kScrambleSeed = 0x5A3C9E71u;

// The key byte for the next text byte: advances the generator and takes the top seven bits of its
// state with the high bit set. Constant-evaluable, so that texts built into the stub can be stored
// scrambled by the compiler.
constexpr std::uint8_t NextScrambleKey(std::uint32_t& state) {
  state = state * 134775813u + 1u;
  return static_cast<std::uint8_t>((state >> 25) | 0x80u);
}

// XORs bytes 1 to length-1 with the key stream of a freshly seeded generator; byte 0 stays as it is.
void ScrambleText(std::uint8_t* text, std::size_t length);

// The installer's name for the same operation, on a text read from a package.
inline void UnscrambleText(char* text, std::size_t length) {
  ScrambleText(reinterpret_cast<std::uint8_t*>(text), length);
}

}  // namespace zendrix
