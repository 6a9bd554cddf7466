// The one reader of packages: header, administrator check, texts, tail check, the joining of
// volumes. Portable; the installer's Win32 start-up feeds it its own file, the builder's `list`,
// `test` and `extract` the package they are given.
#pragma once

#include <cstdint>

#include "file_system.h"
#include "installer_state.h"
#include "installer_ui.h"
#include "package_header.h"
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

enum class PackageHeaderRead {
  kNone,  // no package magic at the offset
  kCut,   // the magic, but the package ends inside the header
  kRead,
};

// The package header at `offset`; the package is then positioned at the title.
PackageHeaderRead ReadPackageHeader(Package& package, std::uint32_t offset, PackageHeader& header);

// The texts that follow the header, read from the package's position into `state` (Title,
// InfName, LicenceNote, Message, LicenceText; the texts stored scrambled come out plain). False
// when the package ends inside them or memory runs out.
bool ReadPackageTexts(Package& package, std::uint32_t offset, const PackageHeader& header,
                      InstallerState& state);

// Reads the package of `ownFile` into `state` and, for a split package, joins its volumes into
// the work folder and leaves the joined file open as state.ArchiveHandle. A file without the
// package magic proceeds with nothing to extract.
StartUpResult ReadPackage(FileSystem& files, InstallerUi& ui, Package& ownFile,
                          const StartUpInputs& inputs, InstallerState& state);

}  // namespace zendrix
