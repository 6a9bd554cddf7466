/*
 * Opens the running program's own file as the package and hands it to ReadPackage with the
 * built-in package offset and the administrator test, turning the result into the answer on
 * whether the main dialog may be shown. The saved state is reset and the folders are chosen before
 * the package is read, since ReadPackage joins the volumes of a split package into the work
 * folder. A corrupt package does not return: the file handle is closed and the process ends at
 * once.
 */
#include "start_up.h"

#include <windows.h>

#include <cstring>

#include "front_texts.h"
#include "info_notice.h"
#include "installer_state.h"
#include "is_administrator.h"
#include "message_ui.h"
#include "native_file_system.h"
#include "package_offset.h"
#include "package_reader.h"
#include "work_folder.h"

namespace zendrix {
namespace {

// GetTempPathA's buffer; a longer path counts as a failed call.
constexpr DWORD kTempPathBuffer = 254;

void ChooseFolders(InstallerState& state) {
  GetCurrentDirectoryA(sizeof state.SavedCurrentDir, state.SavedCurrentDir);
  GetSystemDirectoryA(state.SystemDir, sizeof state.SystemDir - 1);
  char temp[kTempPathBuffer];
  // A result of 0 is a failed call and one of at least the buffer's size means the path did not
  // fit, so in both cases ChooseWorkFolder is given null instead of temp.
  const DWORD length = GetTempPathA(sizeof temp, temp);
  ChooseWorkFolder(length == 0 || length >= sizeof temp ? nullptr : temp, state.SystemDir,
                   state.WorkDir);
}

}  // namespace

bool PrepareInstallation() {
  InstallerState& state = State();
  state.InstallStarted = false;
  state.HasTitle = false;
  state.ErrorFlag = false;
  UnscrambleInfoNotice(state.InfoNotice);
  ChooseFolders(state);
  std::memset(state.Passwords.PasswordBuffer, 0, sizeof state.Passwords.PasswordBuffer);

  static char ownPath[kPathBuffer];
  // A length equal to the buffer size means the path was cut short, so it is treated like a failed
  // call and the file is never opened.
  const DWORD pathLength = GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
  const HANDLE own = pathLength == 0 || pathLength >= sizeof ownPath
                         ? INVALID_HANDLE_VALUE
                         : CreateFileA(ownPath, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (own == INVALID_HANDLE_VALUE) {
    MessageBoxA(nullptr, ownPath, texts::kCannotOpenFile, MB_OK | MB_ICONERROR);
    return false;
  }
  // Stored before reading so that the corrupt path below can close it through the state; for a
  // split package ReadPackage leaves the joined file here instead.
  state.ArchiveHandle = own;

  NativeFileSystem files;
  FilePackage ownFile(files, own, GetFileSize(own, nullptr));
  MessageUi ui(nullptr);
  const StartUpInputs inputs{ownPath, kPackageOffset, IsAdministrator};
  switch (ReadPackage(files, ui, ownFile, inputs, state)) {
    case StartUpResult::kProceed: return true;
    case StartUpResult::kStop: return false;
    case StartUpResult::kCorrupt: break;
  }
  // Nothing has been written yet: no clean-up to run.
  CloseHandle(state.ArchiveHandle);
  ExitProcess(0);
}

}  // namespace zendrix
