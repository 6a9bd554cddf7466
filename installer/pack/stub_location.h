// Where `create` finds the installer stub: the one named by --stub, else the zendrix.exe beside
// the builder's own program (as a release folder holds them), else the one of the build tree.
#pragma once

#include <filesystem>

namespace zendrix::pack {

// `requested` is the --stub path, empty when none was given. Throws PackError naming every
// place looked at when no stub is there.
std::filesystem::path LocateStub(const std::filesystem::path& requested);

}  // namespace zendrix::pack
