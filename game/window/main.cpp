// w44k: Velmora.
#include <windows.h>

#include "engine/clock_random.h"
#include "main_window.h"
#include "message_loop.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // One clock-seeded generator serves both the rules and the tree's shape.
  velmora::ClockRandom random;
  const auto form = velmora::window::MainWindow::Create(instance, random, random);
  // Null means start-up failed; the program exits with code 1.
  if (!form) return 1;
  form->Show(showCommand);
  return velmora::window::RunMessageLoop();
}
