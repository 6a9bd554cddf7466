/*
 * Checks the engine's draw helpers FloorTimes and RoundedTimes against integer reference
 * arithmetic for every value the program's 24-bit generator can give, and checks the pattern
 * tables that IsPattern searches. ExactFloor and ExactRoundHalfEven compute the expected result
 * from the generator step n, and the draw tests walk all 2^24 steps. The pattern tests list every
 * mix of cell weights in a five-cell band or a nine-cell square. IsPattern must accept exactly the
 * sums made of one colour plus jokers with no zero-weight cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "draws.h"
#include "patterns.h"

namespace velmora {
namespace {

constexpr std::int64_t kSteps = std::int64_t{1} << 24;  // the program's generator gives n / 2^24

// This is exact in double: n is below 2^24, and dividing by a power of two only changes the
// exponent, so U(n) carries no rounding of its own.
double U(std::int64_t n) { return static_cast<double>(n) / static_cast<double>(kSteps); }

// Reference results in integer arithmetic: u * factor = n * tenThousandths / (10000 * 2^24).
std::int64_t ExactFloor(std::int64_t n, Fixed4 factor) {
  // The product stays far inside int64: n is below 2^24 and a factor in ten-thousandths is about
  // 2^17, so the product is below 2^41. For example, n = 2^23 (u = 0.5) with factor 7.18 (71800)
  // gives 71800 / 20000 = 3.59, which floors to bucket 3.
  return n * factor.tenThousandths / (10000 * kSteps);
}

// The quotient is the product truncated to whole ten-thousandths. Doubling the remainder and
// comparing it with 2^24 tells below, above or exactly at half. At exactly half, an odd quotient
// rounds up and an even one stays, so quotient 3 becomes 4 but quotient 2 stays 2.
std::int64_t ExactRoundHalfEven(std::int64_t n, Fixed4 factor) {
  const std::int64_t numerator = n * factor.tenThousandths;
  const std::int64_t quotient = numerator / kSteps;
  const std::int64_t twice = 2 * (numerator % kSteps);
  if (twice > kSteps || (twice == kSteps && quotient % 2 == 1)) return quotient + 1;
  return quotient;
}

// Counting mismatches and checking once per factor gives one failure line per factor rather than
// one per step.
TEST(Draws, EveryGeneratorValueLandsInTheBucketOfTheExactProduct) {
  const Fixed4 factors[] = {kColourFactor, kPositionFactor, kVanishColourFactor};
  for (Fixed4 factor : factors) {
    std::int64_t mismatches = 0;
    for (std::int64_t n = 0; n < kSteps; ++n) {
      mismatches += FloorTimes(U(n), factor) != ExactFloor(n, factor) ? 1 : 0;
    }
    EXPECT_EQ(mismatches, 0) << "factor " << factor.tenThousandths;
  }
}

TEST(Draws, SinglePrecisionWouldMisplaceColourDrawsThatDoubleKeeps) {
  // Why the products are not taken in float: some draws next to a boundary change bucket.
  int floatMisplaced = 0;
  for (std::int64_t n = 0; n < kSteps; ++n) {
    // U(n) converts to float without loss, since 24 bits fit a float's significand, so any
    // difference comes from 7.18f and from rounding the float product.
    const auto viaFloat = static_cast<std::int64_t>(std::floor(static_cast<float>(U(n)) * 7.18f));
    floatMisplaced += viaFloat != ExactFloor(n, kColourFactor) ? 1 : 0;
  }
  EXPECT_GT(floatMisplaced, 0);
}

TEST(Draws, ColourDrawHasSevenEqualColoursAndANarrowJokerBucket) {
  std::int64_t counts[8] = {};
  // Index 7 is the joker bucket. The test relies on no draw reaching 8, which the
  // largest-below-one check further down pins.
  for (std::int64_t n = 0; n < kSteps; ++n) ++counts[FloorTimes(U(n), kColourFactor)];
  for (int colour = 0; colour < 7; ++colour) {
    EXPECT_NEAR(static_cast<double>(counts[colour]) / kSteps, 1 / 7.18, 1e-6);
  }
  // The joker bucket is only 0.18 wide, the part of the range 0 to 7.18 above 7.
  EXPECT_NEAR(static_cast<double>(counts[7]) / kSteps, 0.18 / 7.18, 1e-6);
  // The largest double below 1 must still land in the last bucket, 7 for colours and 80 for
  // positions, never one past it.
  EXPECT_EQ(FloorTimes(std::nextafter(1.0, 0.0), kColourFactor), 7);
  EXPECT_EQ(FloorTimes(0.0, kColourFactor), 0);
  EXPECT_EQ(FloorTimes(std::nextafter(1.0, 0.0), kPositionFactor), 80);
}

// Chance values are compared in ten-thousandths, so the rounding must match the half-to-even
// integer reference at every step.
TEST(Draws, ChanceValuesRoundToFourDecimalsHalfToEven) {
  for (Fixed4 factor : {kVanishFactor, kBlockerFactor}) {
    std::int64_t mismatches = 0;
    for (std::int64_t n = 0; n < kSteps; ++n) {
      mismatches += RoundedTimes(U(n), factor).tenThousandths != ExactRoundHalfEven(n, factor);
    }
    EXPECT_EQ(mismatches, 0) << "factor " << factor.tenThousandths;
  }
  // Exact halves: 0.5 ten-thousandths rounds to even.
  EXPECT_EQ(RoundedTimes(0.5 / 71000, kVanishFactor).tenThousandths, 0);
  // The expected vanish rate 0.1/7.1 implies a vanish factor of 7.1, so x / 71000 times it is x
  // ten-thousandths. With x = 1.5 and x = 2.5, both halves round to the even 2.
  EXPECT_EQ(RoundedTimes(1.5 / 71000, kVanishFactor).tenThousandths, 2);
  EXPECT_EQ(RoundedTimes(2.5 / 71000, kVanishFactor).tenThousandths, 2);
}

TEST(Draws, ChanceOfAVanishAndOfABlockerPerTurn) {
  std::int64_t vanishes = 0, blockers = 0;
  for (std::int64_t n = 0; n < kSteps; ++n) {
    // A turn counts only when the rounded value is strictly above its threshold. Each expected
    // rate is the width of the range above the threshold divided by the whole product range.
    vanishes += RoundedTimes(U(n), kVanishFactor) > kVanishThreshold ? 1 : 0;
    blockers += RoundedTimes(U(n), kBlockerFactor) > kBlockerThreshold ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(vanishes) / kSteps, 0.1 / 7.1, 1e-5);    // about 1.4 %
  EXPECT_NEAR(static_cast<double>(blockers) / kSteps, 0.36 / 9.36, 1e-5);  // about 3.8 %
}

// With the weights in CheckPatternRule, 40000001 is four cells of the first colour plus one joker.
// Each colour takes 5 band entries (5 down to 1 colour cells, the rest jokers) and 9 square
// entries, in colour order. The all-joker sums 5 and 9 close each table: 7 × 5 + 1 = 36 and 7 × 9
// + 1 = 64.
TEST(Patterns, TablesHoldTheListedSumsInOrder) {
  ASSERT_EQ(bandPatterns.size(), 36u);
  ASSERT_EQ(squarePatterns.size(), 64u);
  const std::int32_t bandStart[] = {50000000, 40000001, 30000002, 20000003, 10000004, 5000000};
  for (std::size_t j = 0; j < std::size(bandStart); ++j) EXPECT_EQ(bandPatterns[j], bandStart[j]);
  const std::int32_t bandEnd[] = {50, 41, 32, 23, 14, 5};
  for (std::size_t j = 0; j < std::size(bandEnd); ++j) EXPECT_EQ(bandPatterns[30 + j], bandEnd[j]);
  EXPECT_EQ(squarePatterns[0], 90000000);
  EXPECT_EQ(squarePatterns[8], 10000008);
  EXPECT_EQ(squarePatterns[9], 9000000);
  EXPECT_EQ(squarePatterns[54], 90);
  EXPECT_EQ(squarePatterns[62], 18);
  EXPECT_EQ(squarePatterns[63], 9);
}

// Every multiset of `cells` weights: the sum is a pattern exactly when the cells are colours and
// jokers only, with one colour among them.
template <std::size_t kSize>
void CheckPatternRule(const std::array<std::int32_t, kSize>& table, int cells) {
  // Weights: 0 (empty, blocker, flames), the seven colours, the joker.
  const std::int32_t weights[] = {0, 10000000, 1000000, 100000, 10000, 1000, 100, 10, 1};
  // No count exceeds 9, so each decimal digit of a sum is one weight's count. Zero-weight cells
  // leave no trace in the sum, which is why makesOne checks counts[0] separately.
  int counts[9] = {};
  int checked = 0;
  // Enumerate the counts of each weight with a total of `cells`.
  auto visit = [&](auto&& self, int slot, int left) -> void {
    // The joker slot takes whatever is left, so every visit accounts for exactly `cells` cells.
    if (slot == 8) {
      counts[8] = left;
      std::int32_t sum = 0;
      int colours = 0;
      for (int w = 0; w < 9; ++w) {
        sum += counts[w] * weights[w];
        if (w >= 1 && w <= 7 && counts[w] > 0) ++colours;
      }
      // When colours is zero the window is all jokers, and that still makes a pattern.
      const bool makesOne = counts[0] == 0 && colours <= 1;
      EXPECT_EQ(IsPattern(table, sum), makesOne) << "sum " << sum;
      ++checked;
      return;
    }
    for (int c = 0; c <= left; ++c) {
      counts[slot] = c;
      self(self, slot + 1, left - c);
    }
  };
  visit(visit, 0, cells);
  // There are C(13,8) = 1287 band mixes and C(17,8) = 24310 square mixes. The check confirms that
  // the enumeration actually ran.
  EXPECT_GT(checked, 1000);
}

TEST(Patterns, ASumIsListedExactlyWhenTheWindowHoldsOneColourAndJokers) {
  CheckPatternRule(bandPatterns, 5);
  CheckPatternRule(squarePatterns, 9);
}

}  // namespace
}  // namespace velmora
