#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "clock_random.h"
#include "gdi.h"
#include "tree_canvas.h"

namespace velmora::window {
namespace {

constexpr int kSide = 200;    // the bitmap; the tree's area is its top-left 148 x 148 pixels
constexpr int kCanvas = 148;
constexpr std::uint32_t kOutside = 0xFF00FF;  // magenta, as 0x00RRGGBB pixels of a 32-bit DIB
constexpr std::uint32_t kBackground = 0xE6FFE6;
constexpr std::uint32_t kPen = 0x008000;

// Paints one tree per seed, in turn, into a magenta 32-bit bitmap and returns its pixels, top row
// first.
std::vector<std::uint32_t> PaintedPixels(std::initializer_list<std::uint32_t> seeds) {
  MemoryImage image(kSide, kSide);
  EXPECT_TRUE(image.valid());
  if (!image.valid()) return {};
  std::fill(image.Row(0), image.Row(kSide), kOutside);
  for (std::uint32_t seed : seeds) {
    ClockRandom random(seed);
    PaintTree(image.dc(), kCanvas, kCanvas, random);
  }
  GdiFlush();
  return std::vector<std::uint32_t>(image.Row(0), image.Row(kSide));
}

TEST(TreeCanvas, PaintsOnlyItsAreaInTheTwoTreeColoursWithTheTrunkAtTheBottomCentre) {
  const auto pixels = PaintedPixels({1});
  ASSERT_EQ(pixels.size(), std::size_t{kSide * kSide});
  int penPixels = 0;
  int misplaced = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::uint32_t p = pixels[y * kSide + x] & 0xFFFFFF;
      const bool inside = x < kCanvas && y < kCanvas;
      penPixels += p == kPen ? 1 : 0;
      misplaced += inside ? (p != kBackground && p != kPen) : p != kOutside;
    }
  }
  EXPECT_EQ(misplaced, 0);
  EXPECT_GT(penPixels, 500);
  // Trunk: x = 2220 / 2 twips = pixel 74, four pixels wide, rising from the bottom.
  for (int x = 73; x <= 75; ++x) EXPECT_EQ(pixels[(kCanvas - 3) * kSide + x] & 0xFFFFFF, kPen);
  EXPECT_EQ(pixels[(kCanvas - 3) * kSide + 60] & 0xFFFFFF, kBackground);
}

TEST(TreeCanvas, RedrawClearsTheOldTreeAndAnotherSeedDrawsADifferentOne) {
  const auto second = PaintedPixels({2});
  EXPECT_EQ(PaintedPixels({1, 2}), second);
  EXPECT_NE(PaintedPixels({1}), second);
}

}  // namespace
}  // namespace velmora::window
