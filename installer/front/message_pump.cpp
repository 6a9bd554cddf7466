/*
 * Dispatches at most one queued message, of any window, and never waits for one.
 */
#include "message_pump.h"

#include <windows.h>

namespace zendrix {

void PumpOneMessage() {
  MSG message;
  if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace zendrix
