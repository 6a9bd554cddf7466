// The part of start-up that reads the package: header, administrator check, texts, tail check,
// the joining of volumes. Portable; the installer's Win32 start-up feeds it its own file.
#pragma once

#include <cstdint>

#include "file_system.h"
#include "installer_state.h"
#include "installer_ui.h"
#include "package_source.h"

namespace zendrix {

enum class StartUpResult {
  kProceed,  // the main dialog may be shown
  kStop,     // refused (message shown): straight to the exit clean-up
  kCorrupt,  // corruption message shown: the program ends at once, nothing was written
};

struct StartUpInputs {
  const char* ownPath;          // the program's own file, the first volume
  std::uint32_t packageOffset;  // where the package starts in it
  bool (*isAdministrator)();    // asked only for packages that demand an administrator
};

// Reads the package of `ownFile` into `state` and, for a split package, joins its volumes into
// the work folder and leaves the joined file open as state.ArchiveHandle. A file without the
// package magic proceeds with nothing to extract.
StartUpResult ReadPackage(FileSystem& files, InstallerUi& ui, Package& ownFile,
                          const StartUpInputs& inputs, InstallerState& state);

}  // namespace zendrix
