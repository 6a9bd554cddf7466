// The central directory of a package, read back so that `test` can hold it against the local
// headers the stub walks: ZIP tools trust the directory, the stub the headers, and the two must
// tell the same story.
#pragma once

#include <optional>
#include <vector>

#include "package_readback.h"
#include "zip_records.h"

namespace zendrix::pack {

// The entries of the end record's directory (localHeaderOffset and every field of the records),
// or nothing when the package ends in the short trailer. Throws PackError when the end record or
// the directory lies outside the package or a header in it is not one.
std::optional<std::vector<ZipEntryRecord>> ReadCentralDirectory(JoinedVolumes& volumes);

// Every difference between the directory and the walk, one line each; empty when they agree.
std::vector<std::string> CompareWithWalk(const std::vector<ZipEntryRecord>& directory,
                                         const std::vector<NamedEntry>& walk);

}  // namespace zendrix::pack
