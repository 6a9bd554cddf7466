#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "board_text.h"
#include "engine/clock_random.h"
#include "main_window.h"
#include "scripted_random.h"

namespace velmora {
inline void PrintTo(Rgb c, std::ostream* out) {
  *out << "RGB(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}
}  // namespace velmora

namespace velmora::window::testing {

// A picture of the screen where Form1 lies, in Form1's client coordinates.
class Capture {
 public:
  Capture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
  Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }
  Rgb& At(int x, int y) { return pixels_[y * width_ + x]; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Form1 shown on the test display, with scripted chance for the rules and a clock-seeded
// generator for the tree. Input reaches it as real window messages through the program's own
// message handling.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;

  HWND Control(int id) const { return GetDlgItem(form->hwnd(), id); }
  Board& board() { return form->game().board(); }
  // Handles every waiting message, then lets every window paint.
  void Settle();
  // A left click on a control, as the mouse gives it.
  void Click(int id);
  // Alt+letter, sent to the window with the keyboard focus.
  void PressAlt(char letter);
  void PressKey(UINT key);
  // Mouse messages to Form1 at client points: a press, a move and a release.
  void MouseDown(POINT at);
  void MouseMove(POINT at);
  void MouseUp(POINT at);
  void DragCell(int from, int to);
  Capture Shoot();

  velmora::testing::ScriptedRandom random;
  ClockRandom treeRandom;
  std::unique_ptr<MainWindow> form;
  bool quitPosted = false;  // the quit message went by while messages were handled
};

POINT CellCentre(int index);

}  // namespace velmora::window::testing
