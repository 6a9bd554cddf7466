#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "seeded_random.h"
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
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kSide;
  info.bmiHeader.biHeight = -kSide;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(bitmap, nullptr);
  if (!bitmap) {
    DeleteDC(dc);
    return {};
  }
  HGDIOBJ original = SelectObject(dc, bitmap);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + kSide * kSide, kOutside);

  for (std::uint32_t seed : seeds) {
    testing::SeededRandom random(seed);
    PaintTree(dc, kCanvas, kCanvas, random);
  }
  GdiFlush();
  std::vector<std::uint32_t> result(pixels, pixels + kSide * kSide);

  SelectObject(dc, original);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return result;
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
