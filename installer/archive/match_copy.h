// Back-reference copies for the fast loop, where nothing after the copy has been written yet and
// the buffer has room behind it: a copy may write up to 7 bytes past its end, which later output
// overwrites.
#pragma once

#include <cstdint>
#include <cstring>

namespace zendrix {

// For a period below 8: the smallest multiple of it that is at least 8 (index = period); a
// table, because a division costs 32-bit processors more than the copy it prepares.
inline constexpr std::uint8_t kWordPeriod[8] = {0, 8, 8, 9, 8, 10, 12, 14};

// Copies `length` bytes (at least 1) to `out` from `distance` bytes before it, front to back, so
// that a source overlapping its destination repeats its pattern. Answers the end of the copy.
inline std::uint8_t* CopyWithin(std::uint8_t* out, std::uint32_t distance, std::uint32_t length) {
  std::uint8_t* const end = out + length;
  if (distance < 8) {
    // Extend the pattern bytewise until a multiple of its period is at least eight bytes back;
    // from there the output repeats at that wider distance, which word copies can handle.
    const std::uint32_t wider = kWordPeriod[distance];
    const std::uint8_t* const pattern = out - distance;
    for (std::uint32_t i = 0; i < wider - distance; ++i) out[i] = pattern[i];
    out += wider - distance;
    if (out >= end) return end;
    distance = wider;
  }
  const std::uint8_t* from = out - distance;
  do {
    std::memcpy(out, from, 8);
    out += 8;
    from += 8;
  } while (out < end);
  return end;
}

}  // namespace zendrix
