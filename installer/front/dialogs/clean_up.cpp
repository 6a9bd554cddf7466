#include "clean_up.h"

#include <windows.h>

#include "delete_extracted_files.h"
#include "installer_state.h"
#include "front_texts.h"
#include "work_folder_guard.h"

void ExitCleanUp() {
  zendrix::InstallerState& state = zendrix::State();
  // Closed whatever ErrorFlag says: an open handle on a joined package would keep it on disk.
  if (state.ArchiveHandle != nullptr) {
    if (!CloseHandle(state.ArchiveHandle)) {
      MessageBoxA(nullptr, zendrix::texts::kCannotCloseFile, zendrix::texts::kError,
                  MB_OK | MB_ICONERROR);
    }
    state.ArchiveHandle = nullptr;
  }
  if (state.JoinedPackagePath[0] != '\0' &&
      zendrix::StaysInWorkFolder(state.JoinedPackagePath, state.WorkDir)) {
    DeleteFileA(state.JoinedPackagePath);
  }
  // Removes only an empty folder, and a link in its place only as the link itself.
  if (state.WorkDir[0] != '\0') RemoveDirectoryA(state.WorkDir);
}
