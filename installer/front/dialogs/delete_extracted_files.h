#pragma once

#include <windows.h>

namespace zendrix {

// Deletes every file the extraction recorded, in recording order, naming each in the status
// text of dialog. Folders stay; a path that would lead through a link is left alone.
void DeleteExtractedFiles(HWND dialog);

}  // namespace zendrix
