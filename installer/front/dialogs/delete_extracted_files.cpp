/*
 * Walks the recorded paths, deletes those StaysInWorkFolder accepts, and shows each path in the
 * status text whether or not it was deleted.
 */
#include "delete_extracted_files.h"

#include "append_texts.h"
#include "dialog_ids.h"
#include "installer_state.h"
#include "message_pump.h"
#include "front_texts.h"
#include "work_folder_guard.h"

namespace zendrix {

void DeleteExtractedFiles(HWND dialog) {
  const InstallerState& state = State();
  for (std::uint32_t i = 0; i < state.ExtractedFiles.Count(); ++i) {
    const char* path = state.ExtractedFiles.Path(i);
    if (StaysInWorkFolder(path, state.WorkDir)) DeleteFileA(path);

    char status[32 + kPathBuffer] = "";  // four CR LF, "Efface " and the path
    const char* pieces[] = {texts::kDeletingPrefix, path};
    // A path longer than the buffer is cut by AppendTexts rather than overflowing it.
    AppendTexts(status, sizeof status, pieces, 2);
    SetDlgItemTextA(dialog, IDC_STATUS_TEXT, status);
    PumpOneMessage();
  }
}

}  // namespace zendrix
