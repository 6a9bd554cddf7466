/*
 * Implements InstallerUi with Win32: ownerless message boxes for errors and disk prompts, and
 * progress shown in the main dialog's status control.
 */
#include "message_ui.h"

#include "dialog_ids.h"
#include "message_pump.h"

namespace zendrix {

void MessageUi::ShowError(const char* text, const char* caption) {
  MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR);
}

bool MessageUi::AskForDisk(const char* text, const char* caption) {
  // Cancel, or closing the box, counts as a refusal.
  return MessageBoxA(nullptr, text, caption, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

void MessageUi::ShowProgress(const char* text) {
  SendMessageA(GetDlgItem(dialog_, IDC_STATUS_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  PumpOneMessage();  // one per entry
}

}  // namespace zendrix
