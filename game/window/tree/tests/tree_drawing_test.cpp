#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "clock_random.h"
#include "scripted_random.h"
#include "tree_drawing.h"

namespace velmora::window {

void PrintTo(const TreeSegment& s, std::ostream* os) {
  *os << "(" << s.from.x << "," << s.from.y << ")->(" << s.to.x << "," << s.to.y << ") w"
      << s.penWidthPx;
}

namespace {

using testing::ScriptedRandom;

constexpr float kUp = -1.570795f;
const double kLastBelowOne = std::nextafter(1.0, 0.0);
const double kTopOf24Bits = 1.0 - 1.0 / (1 << 24);  // the program generator's largest value

// The chain of 5-twip segments from `start`, one (dx, dy) per segment.
std::vector<TreeSegment> Chain(TwipPoint start, int width,
                               std::initializer_list<std::pair<int, int>> steps) {
  std::vector<TreeSegment> chain;
  for (auto [dx, dy] : steps) {
    const TwipPoint next{start.x + dx, start.y + dy};
    chain.push_back({start, next, width});
    start = next;
  }
  return chain;
}

void Append(std::vector<TreeSegment>& to, const std::vector<TreeSegment>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

struct Recorder {
  std::vector<TreeSegment> segments;
  SegmentSink Sink() {
    return [this](const TreeSegment& s) { segments.push_back(s); };
  }
};

// A generator stuck at one value: no wiggle, no jitter, a fixed fan.
class ConstantRandom final : public UniformSource {
 public:
  explicit ConstantRandom(double u) : u_(u) {}
  void Reseed() override {}
  double Next() override { return u_; }

 private:
  double u_;
};

TEST(TreeDrawing, ScriptedBranchDrawsTheHandComputedChainsInOrder) {
  // Steps of 5 twips: straight up (0,-5); 28 degrees left of up (-118 deg) 5cos, 5sin =
  // -2.35, -4.41 -> (-2,-4); 28 right -> (2,-4); -110 deg (28 left plus 20 of jitter the
  // other way) -> -1.71, -4.70 -> (-2,-5).
  ScriptedRandom random;
  random.Push({0.0, 0.5, kTopOf24Bits, 0.5, 0.5, 0.5});  // trunk wiggle after each of 6 steps
  random.Push(0.5);                                    // 3 children
  random.Push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});          // 22.5 -> 22 (even), left; 4 steps
  random.Push({0.0, 0.0, 0.5, 0.5, 0.5, 0.5});          // 0.63 * 30 -> 19, middle - 20 deg
  random.Push({kTopOf24Bits, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // 0.87 * 30 -> 26, right
  Recorder recorder;

  DrawBranch({1.0f, 2, 2, {100, 300}, 30, kUp}, random, recorder.Sink());

  std::vector<TreeSegment> expected;
  // The first draw (0) turns the trunk half a radian left, the third turns it back up.
  Append(expected, Chain({100, 300}, 2, {{0, -5}, {-2, -4}, {-2, -4}, {0, -5}, {0, -5}, {0, -5}}));
  Append(expected, Chain({96, 272}, 1, {{-2, -4}, {-2, -4}, {-2, -4}, {-2, -4}}));
  Append(expected, Chain({96, 272}, 1, {{-2, -5}, {-2, -5}, {-2, -5}, {-2, -5}}));
  Append(expected, Chain({96, 272}, 1, {{2, -4}, {2, -4}, {2, -4}, {2, -4}, {2, -4}}));
  EXPECT_EQ(recorder.segments, expected);
  EXPECT_EQ(random.Left(), 0u);
}

TEST(TreeDrawing, ZeroStepBranchDrawsNothingAndDrawsOnlyItsFan) {
  // Length 2: no step, no wiggle draw. A double just below 1 is still below 1 as a single
  // draw, so the fan has four children (not five); each takes its two draws and, at length
  // 2 * 0.87 -> 2, is a zero-step leaf too.
  ScriptedRandom random;
  random.Push(kLastBelowOne);
  for (int child = 0; child < 4; ++child) random.Push({kLastBelowOne, 0.5});
  Recorder recorder;

  DrawBranch({0.1f, 3, 2, {50, 60}, 2, kUp}, random, recorder.Sink());

  EXPECT_TRUE(recorder.segments.empty());
  EXPECT_EQ(random.Left(), 0u);
}

TEST(TreeDrawing, BranchWithoutBendIsOneStraightLine) {
  ScriptedRandom random;
  Recorder recorder;
  DrawBranch({0.0f, 0, 1, {10, 20}, 100, 0.0f}, random, recorder.Sink());
  EXPECT_EQ(recorder.segments, (std::vector<TreeSegment>{{{10, 20}, {110, 20}, 1}}));
}

TEST(TreeDrawing, WholeTreeStandsAtTheBottomCentreAndDrawsDepthFirstWithNarrowingPens) {
  // Canvas 2221 x 2220 twips. Trunk (2220 - 10) / 3.2880859375 = 672.1 -> 672 twips, children
  // at 0.75: 504, 378, 283.5 -> 284, 213; their 5-twip steps: 134, 101, 76, 57, 43. With every
  // draw 0.5 each branch has three children and grows straight along its fan.
  ConstantRandom random(0.5);
  Recorder recorder;
  DrawTree(2221, 2220, random, recorder.Sink());

  const auto& s = recorder.segments;
  ASSERT_GT(s.size(), 134u);
  EXPECT_EQ(s.front().from, (TwipPoint{1110, 2215}));
  EXPECT_EQ(s[133].to, (TwipPoint{1110, 2215 - 5 * 134}));
  EXPECT_EQ(s[134].from, s[133].to);

  // Pen width runs in drawing order: each fourth-level branch (3 px) is followed by its three
  // 2-px children, each by its three 1-px children and their 1-px leaves (57 + 3 * 43).
  std::vector<std::pair<int, int>> expectedRuns{{4, 134}};
  for (int i = 0; i < 3; ++i) {
    expectedRuns.push_back({3, 101});
    for (int j = 0; j < 3; ++j) {
      expectedRuns.push_back({2, 76});
      expectedRuns.push_back({1, 3 * (57 + 3 * 43)});
    }
  }
  std::vector<std::pair<int, int>> runs;
  for (const TreeSegment& segment : s) {
    if (runs.empty() || runs.back().first != segment.penWidthPx) runs.push_back({segment.penWidthPx, 0});
    ++runs.back().second;
  }
  EXPECT_EQ(runs, expectedRuns);
}

TEST(TreeDrawing, TreesFromDifferentSeedsDifferAndOneSeedGivesOneTree) {
  auto draw = [](std::uint32_t seed) {
    ClockRandom random(seed);
    Recorder recorder;
    DrawTree(2220, 2220, random, recorder.Sink());
    return recorder.segments;
  };
  const auto first = draw(0x50000);
  EXPECT_EQ(draw(0x50000), first);
  EXPECT_NE(draw(0x123456), first);
  EXPECT_EQ(first.front().from, (TwipPoint{1110, 2215}));
}

}  // namespace
}  // namespace velmora::window
