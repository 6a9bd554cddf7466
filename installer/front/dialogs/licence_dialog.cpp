/*
 * Runs the modal licence dialog. On opening it fills in the licence text from the shared installer
 * state, sets the French labels and centres itself. Every command then goes to AnswerDialog, and
 * the caller counts only IDOK as acceptance.
 */
#include "licence_dialog.h"

#include "centre_window.h"
#include "dialog_answer.h"
#include "dialog_ids.h"
#include "installer_state.h"
#include "front_texts.h"

namespace zendrix {
namespace {

INT_PTR CALLBACK LicenceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(dialog, IDC_LICENCE_TEXT, WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(State().LicenceText));
    SetWindowTextA(dialog, texts::kLicenceCaption);
    SetDlgItemTextA(dialog, IDC_LICENCE_INSTRUCTION, texts::kLicenceInstruction);
    SetDlgItemTextA(dialog, IDOK, texts::kAcceptButton);
    SetDlgItemTextA(dialog, IDCANCEL, texts::kCancelButton);
    CentreWindow(dialog);
    return FALSE;
  }
  // Decline is the default button: Enter, Escape and the close box all decline.
  return message == WM_COMMAND ? AnswerDialog(dialog, wParam) : FALSE;
}

}  // namespace

bool AcceptLicence(HINSTANCE instance, HWND owner) {
  // Any other result, whether IDCANCEL or a failure to create the dialog, counts as a refusal.
  return DialogBoxParamA(instance, "DLG_LIC", owner, LicenceDialogProc, 0) == IDOK;
}

}  // namespace zendrix
