#include "message_ui.h"

#include "extract_archive.h"

namespace zendrix {

void MessageUi::ShowError(const char* text, const char* caption) {
  MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR);
}

bool MessageUi::AskForDisk(const char* text, const char* caption) {
  return MessageBoxA(nullptr, text, caption, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

void MessageUi::ShowProgress(const char* text) {
  SendMessageA(GetDlgItem(dialog_, kStatusTextId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  // One waiting message per entry keeps the dialog painted without letting the user's input
  // overtake the walk.
  MSG message;
  if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace zendrix
