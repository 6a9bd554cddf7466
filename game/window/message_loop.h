#pragma once

namespace velmora::window {

// Runs the program's message loop until the quit message; returns its exit code.
int RunMessageLoop();
// Handles every message waiting in this thread's queue the way the loop does; false once the
// quit message has been taken.
bool HandlePendingMessages();

}  // namespace velmora::window
