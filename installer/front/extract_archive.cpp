/*
 * Joins the open package handle, the real file system and the dialog's messages into the shared
 * extraction walk.
 */
#include "extract_archive.h"

#include "extraction_walk.h"
#include "installer_state.h"
#include "message_ui.h"
#include "native_file_system.h"

namespace zendrix {

void ExtractArchive(HWND dialog, PasswordPrompt& prompt) {
  InstallerState& state = State();
  NativeFileSystem files;
  FilePackage package(files, state.ArchiveHandle, GetFileSize(state.ArchiveHandle, nullptr));
  MessageUi ui(dialog);
  ExtractEntries(package, files, ui, prompt, state);
}

}  // namespace zendrix
