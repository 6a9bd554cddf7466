#include "dialog_keys.h"

#include <algorithm>
#include <vector>

namespace velmora::window {
namespace {

// One user-interface thread runs the game, so one hook and one list serve it.
HHOOK hook = nullptr;
std::vector<HWND> forms;

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && message->message >= WM_KEYFIRST &&
      message->message <= WM_KEYLAST) {
    const HWND root = GetAncestor(message->hwnd, GA_ROOT);
    if (std::ranges::find(forms, root) != forms.end() && IsDialogMessageA(root, message)) {
      // Handled: the loop now retrieves a message that does nothing.
      message->message = WM_NULL;
    }
  }
  return CallNextHookEx(hook, code, removal, lParam);
}

}  // namespace

void RegisterDialogKeys(HWND form) {
  if (forms.empty()) {
    hook = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId());
  }
  forms.push_back(form);
}

void UnregisterDialogKeys(HWND form) {
  std::erase(forms, form);
  if (forms.empty() && hook) {
    UnhookWindowsHookEx(hook);
    hook = nullptr;
  }
}

}  // namespace velmora::window
