/*
 * Asks for the extraction password in a modal dialog. The caller's PasswordState travels in lParam
 * and is kept in DWLP_USER. On OK it receives the field's text and length before AnswerDialog
 * closes the dialog, while Cancel leaves it untouched.
 */
#include "password_dialog.h"

#include "centre_window.h"
#include "dialog_answer.h"
#include "dialog_ids.h"
#include "front_texts.h"

namespace zendrix {
namespace {

INT_PTR CALLBACK PasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    SetWindowTextA(dialog, texts::kPasswordCaption);
    SetDlgItemTextA(dialog, IDOK, texts::kOkButton);
    SetDlgItemTextA(dialog, IDCANCEL, texts::kCancelButton);
    CentreWindow(dialog);
    SetFocus(GetDlgItem(dialog, IDC_PASSWORD));
    return FALSE;  // keeps the focus just set
  }
  if (message != WM_COMMAND) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    auto& state = *reinterpret_cast<PasswordState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    const UINT length =
        GetDlgItemTextA(dialog, IDC_PASSWORD, state.PasswordBuffer, kPasswordBufferSize);
    state.PasswordLength = static_cast<std::int32_t>(length);
    // GetDlgItemTextA returns at most the buffer size minus one, so this index stays inside the
    // buffer and the terminator holds even when the text was cut.
    state.PasswordBuffer[length] = '\0';
  }
  return AnswerDialog(dialog, wParam);
}

}  // namespace

int PasswordDialog::AskPassword(PasswordState& state) {
  return static_cast<int>(DialogBoxParamA(instance_, "DLG_PASS", owner_, PasswordDialogProc,
                                          reinterpret_cast<LPARAM>(&state)));
}

}  // namespace zendrix
