// A package split over volumes (SETUP.EXE, SETUP.001, SETUP.002, ...) is joined into one file in
// the work folder before anything is extracted; a missing volume is asked for like a disk.
#pragma once

#include "file_system.h"
#include "installer_state.h"
#include "installer_ui.h"

namespace zendrix {

inline constexpr char kJoinedPackageName[] = "\\Zendrix.pkg";

// Joins the volumes until state.TotalSize bytes are together, then reopens the joined file for
// reading as state.ArchiveHandle (the program's own file is closed). Shows the failure message
// and answers false when the joined file cannot be made or written, or the user cancels.
bool JoinVolumes(FileSystem& files, InstallerUi& ui, const char* ownPath, InstallerState& state);

}  // namespace zendrix
