// Back-reference copies inside the window. Copies never write past their last byte, because the
// bytes after it are still history that later back-references may read.
#pragma once

#include <cstdint>
#include <cstring>

namespace zendrix {

// Copies `length` bytes, from one to two words, as a first and a last word that may overlap;
// the source ends before the destination starts.
template <typename Word>
inline void CopyTwoWords(std::uint8_t* out, const std::uint8_t* from, std::uint32_t length) {
  Word head;
  Word tail;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + length - sizeof tail, sizeof tail);
  std::memcpy(out, &head, sizeof head);
  std::memcpy(out + length - sizeof tail, &tail, sizeof tail);
}

// For a period below 8: the smallest multiple of it that is at least 8 (index = period); a
// table, because a division costs 32-bit processors more than the copy it prepares.
inline constexpr std::uint8_t kWordPeriod[8] = {0, 8, 8, 9, 8, 10, 12, 14};

// Copies `length` bytes to `out` from `distance` bytes before it, front to back, so that a
// source overlapping its destination repeats its pattern.
inline void CopyWithin(std::uint8_t* out, std::uint32_t distance, std::uint32_t length) {
  if (distance < 8) {
    if (distance == 1) {
      std::memset(out, out[-1], length);
      return;
    }
    // Extend the pattern bytewise until a multiple of its period is at least eight bytes back;
    // from there the output repeats at that wider distance, which word copies can handle.
    const std::uint32_t wider = kWordPeriod[distance];
    const std::uint32_t lead = length < wider - distance ? length : wider - distance;
    const std::uint8_t* const pattern = out - distance;
    for (std::uint32_t i = 0; i < lead; ++i) out[i] = pattern[i];
    out += lead;
    length -= lead;
    distance = wider;
  }
  const std::uint8_t* from = out - distance;
  if (length >= 8) {
    std::uint8_t* const last = out + length - 8;
    for (; out < last; out += 8, from += 8) std::memcpy(out, from, 8);
    // The final word may overlap the previous one: it rewrites bytes with their own values.
    std::memcpy(last, last - distance, 8);
  } else if (length >= 4) {
    CopyTwoWords<std::uint32_t>(out, from, length);
  } else if (length >= 2) {
    CopyTwoWords<std::uint16_t>(out, from, length);
  } else if (length == 1) {
    *out = *from;
  }
}

// Appends `length` bytes at window[pos] from `distance` bytes back in the circular window of
// `size` bytes; the destination must end inside the window.
inline void CopyMatchAt(std::uint8_t* window, std::uint32_t pos, std::uint32_t distance,
                        std::uint32_t length, std::uint32_t size) {
  std::uint8_t* const out = window + pos;
  if (distance <= pos) {
    CopyWithin(out, distance, length);
    return;
  }
  // The source starts near the end of the window, left there before the last flush. It lies
  // after the destination, so a front-to-back move reads every byte before it is replaced.
  const std::uint32_t tailStart = pos + size - distance;
  const std::uint32_t fromTail = size - tailStart;
  if (length <= fromTail) {
    std::memmove(out, window + tailStart, length);
    return;
  }
  std::memmove(out, window + tailStart, fromTail);
  CopyWithin(out + fromTail, distance, length - fromTail);
}

}  // namespace zendrix
