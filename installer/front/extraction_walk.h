// The extraction walk: every entry of the package's ZIP stream, from state.ArchiveStart, written
// under state.WorkDir. Portable: the installer runs it over its own file and the Win32 file
// system; `zendrix-pack extract`, the tests and the fuzzer over POSIX files.
#pragma once

#include "file_system.h"
#include "installer_state.h"
#include "installer_ui.h"
#include "package_source.h"
#include "unlock_entry.h"

namespace zendrix {

// Sets state.ExtractOk when every entry was written whole and checked: a refused name, a cut or
// corrupt entry, a folder or file that cannot be made, an entry that no password opened and a
// stream in which no entry is found all fail the run, each with its message. Every created file
// is recorded in state.ExtractedFiles.
void ExtractEntries(Package& package, FileSystem& files, InstallerUi& ui, PasswordPrompt& prompt,
                    InstallerState& state);

}  // namespace zendrix
