#include "message_loop.h"

#include <windows.h>

namespace velmora::window {
namespace {

// The dialog keyboard handling of each top-level window gives its buttons their Alt+letter
// mnemonics, Tab between them and Escape as a cancel command.
void Deliver(MSG& message) {
  const HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (top && IsDialogMessageA(top, &message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

int RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) Deliver(message);
  return static_cast<int>(message.wParam);
}

bool HandlePendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    Deliver(message);
  }
  return true;
}

}  // namespace velmora::window
