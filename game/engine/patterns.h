#pragma once

#include <array>
#include <cstdint>

#include "cell.h"

namespace velmora {

// The only window sums that make a band (five cells) or a square (nine cells): for each colour,
// n cells of it and the rest jokers, from n = all down to 1, and last all jokers. Because every
// colour owns its own decimal digit, a sum is listed exactly when the window holds only cells of
// one colour and jokers.
template <int kCells>
constexpr std::array<std::int32_t, kColourCount * kCells + 1> MakePatterns() {
  std::array<std::int32_t, kColourCount * kCells + 1> table{};
  int j = 0;
  for (int colour = 0; colour < kColourCount; ++colour) {
    const std::int32_t weight = TagWeight(TemplateTag(colour));
    for (int n = kCells; n >= 1; --n) table[j++] = n * weight + (kCells - n);
  }
  table[j] = kCells;
  return table;
}

inline constexpr auto bandPatterns = MakePatterns<5>();
inline constexpr auto squarePatterns = MakePatterns<9>();

// Whether a window sum is one of the table's entries.
template <std::size_t kSize>
constexpr bool IsPattern(const std::array<std::int32_t, kSize>& table, std::int32_t sum) {
  for (std::int32_t entry : table) {
    if (entry == sum) return true;
  }
  return false;
}

}  // namespace velmora
