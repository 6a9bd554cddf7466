// Form1 as the player sees it: a capture of the screen checked picture by picture.
#include <algorithm>

#include "layout.h"
#include "window_fixture.h"

namespace velmora::window::testing {
namespace {

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kPale{230, 255, 230};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFace{185, 255, 185};

bool IsDark(Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; }

// The bounding box of the pixels in `area` that satisfy `test`; empty when there is none.
template <class Test>
RECT BoundsOf(const Capture& shot, RECT area, Test test) {
  RECT bounds{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!test(shot.At(x, y))) continue;
      bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
    }
  }
  return bounds;
}

template <class Test>
int CountIn(const Capture& shot, RECT area, Test test) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += test(shot.At(x, y)) ? 1 : 0;
  return n;
}

// The frame as its sixteen lines give it, each drawn without its end point, in this order.
Capture ExpectedFrame() {
  struct Line { int x0, y0, x1, y1; Rgb colour; };
  const Line lines[] = {
      {0, 0, 799, 0, {0, 245, 0}},    {0, 1, 799, 1, {0, 210, 0}},    {0, 2, 799, 2, {0, 175, 0}},
      {0, 3, 799, 3, {0, 140, 0}},    {0, 596, 799, 596, {0, 80, 0}}, {0, 597, 799, 597, {0, 55, 0}},
      {0, 598, 799, 598, {0, 30, 0}}, {0, 599, 799, 599, {0, 5, 0}},  {0, 0, 0, 599, {0, 245, 0}},
      {1, 1, 1, 598, {0, 210, 0}},    {2, 2, 2, 597, {0, 175, 0}},    {3, 3, 3, 596, {0, 140, 0}},
      {796, 3, 796, 596, {0, 80, 0}}, {797, 2, 797, 597, {0, 55, 0}}, {798, 1, 798, 598, {0, 30, 0}},
      {799, 0, 799, 600, {0, 5, 0}}};
  Capture frame(kClientWidth, kClientHeight);
  for (const Line& l : lines) {
    const int steps = std::max(l.x1 - l.x0, l.y1 - l.y0);
    for (int s = 0; s < steps; ++s) {
      const int x = l.x0 + (l.x1 > l.x0 ? s : 0), y = l.y0 + (l.y1 > l.y0 ? s : 0);
      if (y < kClientHeight) frame.At(x, y) = l.colour;
    }
  }
  return frame;
}

// Ring colours of a tile, outermost first: towards white on the light edges, darker on the dark.
Rgb Light(Rgb base, int ring) {
  const int share[] = {160, 120, 80, 40};
  auto mix = [&](int c) { return static_cast<std::uint8_t>(c + ((255 - c) * share[ring] + 127) / 255); };
  return {mix(base.r), mix(base.g), mix(base.b)};
}
Rgb Dark(Rgb base, int ring) {
  const int share[] = {95, 135, 175, 215};
  auto scale = [&](int c) { return static_cast<std::uint8_t>((c * share[ring] + 127) / 255); };
  return {scale(base.r), scale(base.g), scale(base.b)};
}

struct TileCase {
  int templateIndex;
  Rgb base;
};
constexpr TileCase kTiles[] = {{0, {255, 0, 0}},   {1, {255, 196, 0}}, {2, {255, 255, 0}}, {3, {0, 255, 0}},
                               {4, {0, 255, 255}}, {5, {0, 0, 255}},   {6, {255, 0, 255}}};

class LayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    // The ten templates in the first ten cells; the other cells stay empty.
    for (int k = 0; k < 10; ++k) {
      board()[k].picture = static_cast<std::int8_t>(k);
      form->CellChanged(k);
    }
    shot = std::make_unique<Capture>(Shoot());
  }
  std::unique_ptr<Capture> shot;
};

TEST_F(LayoutTest, WindowIsBorderlessCentredAndFramed) {
  RECT window;
  GetWindowRect(form->hwnd(), &window);
  const RECT expected{(GetSystemMetrics(SM_CXSCREEN) - 800) / 2, (GetSystemMetrics(SM_CYSCREEN) - 600) / 2, 0, 0};
  EXPECT_EQ(window.left, expected.left);
  EXPECT_EQ(window.top, expected.top);
  EXPECT_EQ(window.right - window.left, 800);
  EXPECT_EQ(window.bottom - window.top, 600);

  const Capture frame = ExpectedFrame();
  int wrong = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const bool onFrame = x < 4 || y < 4 || x >= 796 || y >= 596;
      if (onFrame && !(shot->At(x, y) == frame.At(x, y)) && ++wrong <= 5)
        ADD_FAILURE() << "frame pixel (" << x << "," << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(LayoutTest, BoardCellsSitOnTheirPitchWithOnePixelGaps) {
  for (int i = 10; i < 81; ++i) {
    const RECT cell = CellRect(i);
    EXPECT_EQ(CountIn(*shot, cell, [](Rgb c) { return c == kPale; }), 62 * 62) << "cell " << i;
    // The pixel row and column just past each cell are window background, or the next board
    // edge's background for the last row and column.
    EXPECT_EQ(shot->At(cell.right, cell.top + 30), kGreen) << "gap right of cell " << i;
    EXPECT_EQ(shot->At(cell.left + 30, cell.bottom), kGreen) << "gap below cell " << i;
    EXPECT_EQ(shot->At(cell.left - 1, cell.top - 1), kGreen) << "corner before cell " << i;
  }
  EXPECT_EQ(CellRect(80).right, 37 + 63 * 8 + 62);
}

TEST_F(LayoutTest, TilesHaveExactBevelRingsAndCorners) {
  for (const TileCase& tile : kTiles) {
    const RECT cell = CellRect(tile.templateIndex);
    auto at = [&](int x, int y) { return shot->At(cell.left + x, cell.top + y); };
    SCOPED_TRACE(::testing::Message() << "template " << tile.templateIndex);
    for (int r = 0; r < 4; ++r) {
      for (int s = r; s <= 61 - r; ++s) {
        // Light wins on the top-right and bottom-left diagonals (s == r below), so the top and left
        // rings are light from end to end and the bottom and right ones dark but for that pixel.
        const Rgb darkUnlessDiagonal = s == r ? Light(tile.base, r) : Dark(tile.base, r);
        ASSERT_EQ(at(s, r), Light(tile.base, r)) << "top ring " << r << " x " << s;
        ASSERT_EQ(at(r, s), Light(tile.base, r)) << "left ring " << r << " y " << s;
        ASSERT_EQ(at(s, 61 - r), darkUnlessDiagonal) << "bottom ring " << r << " x " << s;
        ASSERT_EQ(at(61 - r, s), darkUnlessDiagonal) << "right ring " << r << " y " << s;
      }
    }
    const RECT inner{cell.left + 4, cell.top + 4, cell.right - 4, cell.bottom - 4};
    EXPECT_EQ(CountIn(*shot, inner, [&](Rgb c) { return c == tile.base; }), 54 * 54);
  }
  // Red's rings are the ones the game has always shown.
  const RECT red = CellRect(0);
  EXPECT_EQ(shot->At(red.left + 30, red.top), (Rgb{255, 160, 160}));
  EXPECT_EQ(shot->At(red.left + 30, red.top + 3), (Rgb{255, 40, 40}));
  EXPECT_EQ(shot->At(red.left + 30, red.bottom - 1), (Rgb{95, 0, 0}));
  EXPECT_EQ(shot->At(red.left + 30, red.bottom - 4), (Rgb{215, 0, 0}));
}

TEST_F(LayoutTest, JokerFlameAndBlockerFollowTheirPatterns) {
  const RECT joker = CellRect(7), flame = CellRect(8), blocker = CellRect(9);
  // Joker: inside the bevel every down-right diagonal of squares keeps one colour, all seven colours show,
  // and the bevel is the tiles' bevel over whatever colour lies beneath.
  int diagonalBreaks = 0, coloursSeen = 0;
  for (const TileCase& tile : kTiles) {
    coloursSeen += CountIn(*shot, joker, [&](Rgb c) { return c == tile.base; }) > 0 ? 1 : 0;
  }
  constexpr int kSquare = 9;
  for (int y = 4; y + kSquare < 58; ++y)
    for (int x = 4; x + kSquare < 58; ++x)
      diagonalBreaks += shot->At(joker.left + x, joker.top + y) == shot->At(joker.left + x + kSquare, joker.top + y + kSquare) ? 0 : 1;
  EXPECT_EQ(coloursSeen, 7);
  EXPECT_EQ(diagonalBreaks, 0);
  const Rgb underTopRing = shot->At(joker.left + 30 + 4, joker.top + 4 + 4);  // same diagonal as (30, 0)
  EXPECT_EQ(shot->At(joker.left + 30, joker.top), Light(underTopRing, 0));

  // Flame: no bevel, only reds to yellows.
  EXPECT_EQ(CountIn(*shot, flame, [](Rgb c) { return c.r == 255 && c.b == 0; }), 62 * 62);
  EXPECT_GT(CountIn(*shot, flame, [](Rgb c) { return c.g > 200; }), 100);
  EXPECT_GT(CountIn(*shot, flame, [](Rgb c) { return c.g < 60; }), 100);

  // Blocker: fixed grey rings on the light edges, black on the dark, a black and grey board inside.
  const Rgb rings[] = {{248, 248, 248}, {219, 219, 219}, {188, 188, 188}, {158, 158, 158}};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(shot->At(blocker.left + 30, blocker.top + r), rings[r]);
    EXPECT_EQ(shot->At(blocker.left + r, blocker.top + 30), rings[r]);
    EXPECT_EQ(shot->At(blocker.left + 61 - r, blocker.top + r), rings[r]) << "top-right diagonal";
    EXPECT_EQ(shot->At(blocker.left + 30, blocker.top + 61 - r), (Rgb{0, 0, 0}));
    EXPECT_EQ(shot->At(blocker.left + 61 - r, blocker.top + 30), (Rgb{0, 0, 0}));
  }
  const RECT inside{blocker.left + 4, blocker.top + 4, blocker.right - 4, blocker.bottom - 4};
  const int black = CountIn(*shot, inside, [](Rgb c) { return c == Rgb{0, 0, 0}; });
  const int grey = CountIn(*shot, inside, [](Rgb c) { return c == Rgb{128, 128, 128}; });
  EXPECT_EQ(black + grey, 54 * 54);
  EXPECT_GT(black, 54 * 54 / 3);
  EXPECT_GT(grey, 54 * 54 / 3);
}

TEST_F(LayoutTest, TitleScoreCanvasAndButtonsStandInTheRightColumn) {
  // Title: pale text on the window green, inside its label.
  const RECT title = ToPixels(kTitle);
  EXPECT_EQ(CountIn(*shot, title, [](Rgb c) { return c.r == c.b && c.g >= 128; }), 161 * 34)
      << "only the label green and the text's pale green, with their blends";
  EXPECT_GT(CountIn(*shot, title, [](Rgb c) { return c == kPale; }), 150);
  const RECT titleText = BoundsOf(*shot, title, [](Rgb c) { return c == kPale; });
  EXPECT_LT(titleText.left - title.left, 4) << "left-aligned";

  // Score: a white box with "0" centred in bold black.
  const RECT score = ToPixels(kScore);
  EXPECT_EQ(CountIn(*shot, score, [](Rgb c) { return c == kWhite || IsDark(c) || c.r == c.g; }), 90 * 37);
  const RECT digit = BoundsOf(*shot, score, IsDark);
  EXPECT_LE(std::abs((digit.left + digit.right) - (score.left + score.right)), 3);
  EXPECT_GE(digit.right - digit.left, 10) << "24 pt bold";
  EXPECT_EQ(shot->At(score.left, score.top), kWhite);
  EXPECT_EQ(shot->At(score.right - 1, score.bottom - 1), kWhite);
  EXPECT_EQ(shot->At(score.left - 1, score.top), kGreen);

  // Canvas: a sunken two-pixel border around the pale green tree area with a tree in it.
  const RECT canvas = ToPixels(kCanvas);
  EXPECT_EQ(shot->At(canvas.left + 20, canvas.top), (Rgb{GetRValue(GetSysColor(COLOR_BTNSHADOW)),
            GetGValue(GetSysColor(COLOR_BTNSHADOW)), GetBValue(GetSysColor(COLOR_BTNSHADOW))}));
  EXPECT_EQ(shot->At(canvas.right - 1, canvas.top + 20), (Rgb{GetRValue(GetSysColor(COLOR_BTNHIGHLIGHT)),
            GetGValue(GetSysColor(COLOR_BTNHIGHLIGHT)), GetBValue(GetSysColor(COLOR_BTNHIGHLIGHT))}));
  const RECT inner{canvas.left + 2, canvas.top + 2, canvas.right - 2, canvas.bottom - 2};
  EXPECT_EQ(shot->At(inner.left, inner.top), kPale);
  EXPECT_EQ(shot->At(inner.right - 1, inner.top), kPale);
  EXPECT_EQ(CountIn(*shot, inner, [](Rgb c) { return c == kPale || c == kGreen; }), 148 * 148);
  EXPECT_GT(CountIn(*shot, inner, [](Rgb c) { return c == kGreen; }), 200) << "a tree";
  EXPECT_EQ(shot->At(canvas.left - 1, canvas.top - 1), kGreen);

  // Buttons: the solid pale green face inside a raised edge, the caption centred in black.
  for (const ButtonLayout& button : kButtons) {
    const RECT area = ToPixels(ButtonRect(button));
    SCOPED_TRACE(button.caption);
    EXPECT_EQ(area.right - area.left, 130);
    EXPECT_EQ(area.bottom - area.top, 22);
    const RECT face{area.left + 2, area.top + 2, area.right - 2, area.bottom - 2};
    const int facePixels = CountIn(*shot, face, [](Rgb c) { return c == kFace; });
    const int captionPixels = CountIn(*shot, face, IsDark);
    EXPECT_GT(captionPixels, 40);
    EXPECT_GT(facePixels + captionPixels, 126 * 18 * 9 / 10) << "only face and caption, bar smoothing";
    const RECT caption = BoundsOf(*shot, face, IsDark);
    // Centred to within two pixels, underlined mnemonic included.
    EXPECT_LE(std::abs((caption.left + caption.right) - (area.left + area.right)), 4);
    EXPECT_LE(std::abs((caption.top + caption.bottom) - (area.top + area.bottom)), 4);
    EXPECT_EQ(shot->At(area.left - 1, area.top - 1), kGreen);
  }
  // The empty slot above "&Quitter" and the never-visible "Go" button show window green.
  const RECT slot{635, 511, 765, 533};
  EXPECT_EQ(CountIn(*shot, slot, [](Rgb c) { return c == kGreen; }), 130 * 22);
  const RECT go = ToPixels(kGoButton);
  const RECT goAboveFrame{go.left, go.top, go.right, 596};
  EXPECT_EQ(CountIn(*shot, goAboveFrame, [](Rgb c) { return c == kGreen; }), 24 * (596 - go.top));
  EXPECT_FALSE(IsWindowVisible(Control(kGoButtonId)));
}

}  // namespace
}  // namespace velmora::window::testing
