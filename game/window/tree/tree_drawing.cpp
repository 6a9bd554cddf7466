#include "tree_drawing.h"

#include <algorithm>
#include <cmath>

namespace velmora::window {
namespace {

// The tree's shape. Every real value is a single, and the arithmetic on them is single too, so the
// host and the win32 build (SSE, no x87 excess precision) draw the same tree from the same draws.
constexpr float kLengthFactor = 0.75f;        // mean child length / parent length
constexpr float kLengthVariation = 0.24f;     // child ratio spread: 0.63 to 0.87
constexpr float kBranchSpread = 0.4886918f;   // 28 degrees: half-angle of the children's fan
constexpr float kAngleVariation = 0.6981311f; // 40 degrees: a child's direction jitters +-20
constexpr float kMaxBend = 0.5235983f;        // 30 degrees: the leaves' wiggle cap
constexpr int kMaxBranches = 4;
constexpr int kTreeDepth = 5;
constexpr float kTrunkBend = 3.14159f / 90;   // 2 degrees
constexpr int kTrunkThickness = 4;
constexpr float kUp = -1.570795f;             // a single just above -pi/2
constexpr int kStepTwips = 5;                 // a wiggling branch is a chain of 5-twip segments

// Real to integer, to the nearest with halves to the even neighbour (the default rounding mode).
int ToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

class BranchDrawer {
 public:
  BranchDrawer(UniformSource& random, const SegmentSink& sink) : random_(random), sink_(sink) {}

  void Draw(const Branch& branch) {
    if (branch.thickness > 0) penWidthPx_ = branch.thickness;
    const TwipPoint end = branch.bend > 0 ? Wiggle(branch) : Straight(branch);
    if (branch.level < 2) return;

    // Int(): truncation of a positive value. A draw just below 1 rounds 3u + 2 up to 5 in single
    // precision; the fan never has more than kMaxBranches children.
    const int count = std::min(static_cast<int>((kMaxBranches - 1) * Draw01() + 2), kMaxBranches);
    const float step = 2 * kBranchSpread / static_cast<float>(count - 1);
    // The fan is centred on the branch's starting direction, not where its wiggle ended.
    float direction = branch.theta - kBranchSpread;
    for (int child = 0; child < count; ++child) {
      const int childLength =
          ToInt((kLengthVariation * (Draw01() - 0.5f) + kLengthFactor) * static_cast<float>(branch.length));
      const float childTheta = kAngleVariation * (Draw01() - 0.5f) + direction;
      direction += step;
      const float childBend = branch.bend > 0 ? std::min(2 * branch.bend, kMaxBend) : branch.bend;
      Draw({childBend, branch.thickness - 1, branch.level - 1, end, childLength, childTheta});
    }
  }

 private:
  float Draw01() { return static_cast<float>(random_.Next()); }

  TwipPoint Wiggle(const Branch& branch) {
    const int steps = ToInt(static_cast<float>(branch.length) / kStepTwips);
    TwipPoint current = branch.start;
    float t = branch.theta;
    for (int i = 0; i < steps; ++i) {
      const TwipPoint next{ToInt(static_cast<float>(current.x) + kStepTwips * std::cos(t)),
                           ToInt(static_cast<float>(current.y) + kStepTwips * std::sin(t))};
      sink_({current, next, penWidthPx_});
      t += (Draw01() - 0.5f) * branch.bend;
      current = next;
    }
    return current;
  }

  TwipPoint Straight(const Branch& branch) {
    const auto length = static_cast<float>(branch.length);
    const TwipPoint end{ToInt(static_cast<float>(branch.start.x) + length * std::cos(branch.theta)),
                        ToInt(static_cast<float>(branch.start.y) + length * std::sin(branch.theta))};
    sink_({branch.start, end, penWidthPx_});
    return end;
  }

  UniformSource& random_;
  const SegmentSink& sink_;
  int penWidthPx_ = 1;
};

}  // namespace

void DrawBranch(const Branch& branch, UniformSource& random, const SegmentSink& sink) {
  BranchDrawer(random, sink).Draw(branch);
}

void DrawTree(int innerWidthTwips, int innerHeightTwips, UniformSource& random,
              const SegmentSink& sink) {
  const TwipPoint start{innerWidthTwips / 2, innerHeightTwips - 5};
  // 1 + 0.75 + ... + 0.75^5: one term more than the levels drawn keeps mean trees inside.
  const float meanHeightFactor =
      (1 - std::pow(kLengthFactor, static_cast<float>(kTreeDepth + 1))) / (1 - kLengthFactor);
  const int startLength = ToInt(static_cast<float>(innerHeightTwips - 10) / meanHeightFactor);
  DrawBranch({kTrunkBend, kTrunkThickness, kTreeDepth, start, startLength, kUp}, random, sink);
}

}  // namespace velmora::window
