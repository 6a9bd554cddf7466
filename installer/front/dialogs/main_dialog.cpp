#include "main_dialog.h"

#include "centre_window.h"
#include "delete_extracted_files.h"
#include "dialog_ids.h"
#include "extract_archive.h"
#include "inf_installer.h"
#include "installer_state.h"
#include "front_texts.h"
#include "licence_dialog.h"
#include "password_dialog.h"

namespace zendrix {
namespace {

HINSTANCE programInstance = nullptr;
// Set while the extraction and the installer run: their message pumps can bring a command from
// the keyboard or the close box to the disabled dialog, which must not start anything then.
bool working = false;

void SetControlText(HWND dialog, int id, const char* text) {
  SendDlgItemMessageA(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void EnableButtons(HWND dialog, bool enable) {
  EnableWindow(GetDlgItem(dialog, IDOK), enable);
  EnableWindow(GetDlgItem(dialog, IDCANCEL), enable);
}

// Close, later OK: deletes what the extraction wrote and ends the run.
void CloseCommand(HWND dialog) {
  DeleteExtractedFiles(dialog);
  EndDialog(dialog, IDCANCEL);
}

// The Close button may still be disabled here, where a click would be lost: run its command.
void PressClose(HWND dialog) {
  SetForegroundWindow(dialog);
  CloseCommand(dialog);
}

// An unattended run opens the licence and password dialogs before the main dialog shows: owned
// by that hidden window they would get no taskbar button and could be lost behind others.
HWND OwnerWhenVisible(HWND dialog) { return IsWindowVisible(dialog) ? dialog : nullptr; }

void ShowLicenceInformation() {
  const InstallerState& state = State();
  char text[kInfoNoticeLength + 256];
  lstrcpynA(text, state.InfoNotice, sizeof text);
  lstrcpynA(text + lstrlenA(text), state.LicenceNote, sizeof text - lstrlenA(text));
  MessageBoxA(nullptr, text, texts::kLicenceInfoCaption, MB_OK | MB_ICONINFORMATION);
}

void OnInitDialog(HWND dialog) {
  const InstallerState& state = State();
  SetClassLongPtrA(dialog, GCLP_HICON,
                   reinterpret_cast<LONG_PTR>(LoadIconA(programInstance, "MNICON")));
  if (state.HasTitle) SetWindowTextA(dialog, state.Title);
  SetControlText(dialog, IDOK, texts::kInstallButton);
  SetControlText(dialog, IDCANCEL, texts::kCloseButton);
  SetControlText(dialog, IDC_STATUS_TEXT, state.Message);
  CentreWindow(dialog);
  if (state.MessageLength == 0 && state.WaitForUser == 0) {
    SetForegroundWindow(dialog);
    SendDlgItemMessageA(dialog, IDOK, BM_CLICK, 0, 0);
  }
}

void InstallAndReport(HWND dialog) {
  InstallerState& state = State();
  PasswordDialog passwordDialog(programInstance, OwnerWhenVisible(dialog));
  ExtractArchive(dialog, passwordDialog);
  if (!state.ExtractOk) {
    // The files written so far stay where the user can look at them, and so does the work folder.
    EndDialog(dialog, IDOK);
    return;
  }
  SetControlText(dialog, IDC_STATUS_TEXT, texts::kInstalling);
  RunInfInstaller();
  if (state.WaitForUser != 0) {
    SetControlText(dialog, IDCANCEL, texts::kOkButton);
    SetControlText(dialog, IDC_STATUS_TEXT, texts::kInstallDone);
    SetControlText(dialog, IDOK, texts::kInfoButton);
  } else {
    PressClose(dialog);
  }
}

// Install, later Info.
void InstallCommand(HWND dialog) {
  InstallerState& state = State();
  if (state.InstallStarted) {
    // With the Info button removed, a command 1 can only come from the Enter key: it acts as OK.
    if (state.HideInfoButton == 0) {
      ShowLicenceInformation();
    } else {
      PressClose(dialog);
    }
    return;
  }
  // A licence is shown only when one is stored: a negative length stores none.
  if (state.LicenceText != nullptr && !AcceptLicence(programInstance, OwnerWhenVisible(dialog))) {
    return;
  }
  state.InstallStarted = true;
  RemoveBackslash(state.WorkDir);
  EnableButtons(dialog, false);
  if (state.HideInfoButton != 0) DestroyWindow(GetDlgItem(dialog, IDOK));
  working = true;
  InstallAndReport(dialog);
  working = false;
  EnableButtons(dialog, true);
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnInitDialog(dialog);
    return FALSE;
  }
  if (message != WM_COMMAND || working) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      InstallCommand(dialog);
      return FALSE;
    case IDCANCEL:
      CloseCommand(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace
}  // namespace zendrix

void RunMainDialog(HINSTANCE instance) {
  zendrix::programInstance = instance;
  DialogBoxParamA(instance, "DLG_MAIN", nullptr, zendrix::MainDialogProc, 0);
}
