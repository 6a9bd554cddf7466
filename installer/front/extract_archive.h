// The installer's extraction: every entry of the package into the work folder, progress in the
// main dialog's status text, the outcome in State().ExtractOk.
#pragma once

#include <windows.h>

#include "unlock_entry.h"

namespace zendrix {

// Walks the package from State().ArchiveStart; pumps one window message per entry.
void ExtractArchive(HWND dialog, PasswordPrompt& prompt);

}  // namespace zendrix
