// Times one tree redraw into a memory bitmap of the canvas's size against the drawing algorithm
// alone (the same trees sent to a counting sink), median of many redraws.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "clock_random.h"
#include "gdi.h"
#include "tree_canvas.h"
#include "tree_drawing.h"

namespace {

using velmora::ClockRandom;

// Side in pixels of the square used by both timings; the algorithm-only run passes it times 15,
// the twips per pixel, so it draws the same trees PaintTree does.
constexpr int kCanvasPx = 148;
constexpr int kRedraws = 200;

// Converts two performance-counter readings to seconds; the counter frequency is queried again on
// every call.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Redraw>
double MedianMilliseconds(Redraw redraw) {
  // Each redraw gets a new ClockRandom seeded with its index 0 to 199, so both timings draw the
  // same 200 trees in the same order.
  std::vector<double> times;
  for (int i = 0; i < kRedraws; ++i) {
    ClockRandom random(static_cast<unsigned>(i));
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    redraw(random);
    QueryPerformanceCounter(&end);
    times.push_back(1000 * Seconds(start, end));
  }
  // nth_element moves the 101st smallest time to index 100 without a full sort; with 200 samples
  // that is the upper of the two middle values.
  std::nth_element(times.begin(), times.begin() + kRedraws / 2, times.end());
  return times[kRedraws / 2];
}

}  // namespace

int main() {
  const velmora::window::MemoryImage image(kCanvasPx, kCanvasPx);
  const HDC dc = image.dc();

  // Counts segments over all 200 algorithm-only redraws; the integer division by kRedraws below
  // gives the whole-number mean per tree.
  long segments = 0;
  const double algorithm = MedianMilliseconds([&](ClockRandom& random) {
    velmora::window::DrawTree(kCanvasPx * 15, kCanvasPx * 15, random,
                              [&](const velmora::window::TreeSegment&) { ++segments; });
  });
  const double paint = MedianMilliseconds([&](ClockRandom& random) {
    velmora::window::PaintTree(dc, kCanvasPx, kCanvasPx, random);
    // GdiFlush sends the batched GDI calls to be drawn before the end time is read, so the drawing
    // is counted in the timing.
    GdiFlush();
  });
  std::printf("tree %dx%d px, %ld segments per tree on average\n", kCanvasPx, kCanvasPx,
              segments / kRedraws);
  std::printf("algorithm alone: %.3f ms median; PaintTree into a memory DC: %.3f ms median (%.1fx)\n",
              algorithm, paint, paint / algorithm);
  return 0;
}
