// Where the package is extracted: "$Zendrix.Tmp" inside the temporary folder, or inside the
// system folder when the temporary folder's path has a space (the INF path handed to the system's
// installer is not quoted), is unusable, or leaves no room for the name.
#pragma once

#include "installer_state.h"

namespace zendrix {

inline constexpr char kWorkFolderName[] = "$Zendrix.Tmp";

// `tempPath` is what GetTempPathA reported, or null when the call failed.
void ChooseWorkFolder(const char* tempPath, const char* systemDir, char (&workDir)[kPathBuffer]);

}  // namespace zendrix
