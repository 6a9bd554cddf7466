#pragma once

#include <functional>

#include "engine/uniform_source.h"

namespace velmora::window {

// A point of the tree canvas in twips (15 to the pixel at 96 dpi); y grows downwards.
struct TwipPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TwipPoint&) const = default;
};

// One straight piece of a branch and the pen width, in pixels, that it is drawn with.
struct TreeSegment {
  TwipPoint from;
  TwipPoint to;
  int penWidthPx = 1;
  bool operator==(const TreeSegment&) const = default;
};

using SegmentSink = std::function<void(const TreeSegment&)>;

// `DrawBranch`'s arguments: wiggle amplitude and direction in radians (-pi/2 points up), pen width
// in pixels (0 or less keeps the width last set), levels still to draw, start and length in twips.
struct Branch {
  float bend = 0;
  int thickness = 0;
  int level = 0;
  TwipPoint start;
  int length = 0;
  float theta = 0;
};

// Draws `branch` and its children, in drawing order, starting from the canvas's 1-pixel pen.
void DrawBranch(const Branch& branch, UniformSource& random, const SegmentSink& sink);

// Draws a whole tree standing at the bottom centre of a canvas of the given inner size in twips,
// sized so that a tree of mean lengths growing straight up stays inside. Does not reseed.
void DrawTree(int innerWidthTwips, int innerHeightTwips, UniformSource& random,
              const SegmentSink& sink);

}  // namespace velmora::window
