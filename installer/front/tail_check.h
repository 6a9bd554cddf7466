// The tail check: a single-file package must end in its trailer or in a ZIP end record whose
// comment reaches the end of the file, so that a download cut short is noticed before anything
// is extracted. Signing appends a certificate table after the package; the check looks past it.
#pragma once

#include "package_source.h"

namespace zendrix {

// The most bytes the check reads: an end record of 22 bytes with a 65,535-byte comment, plus 1.
inline constexpr std::uint32_t kTailWindow = 65558;

// True when the package's tail is sound. In a signed file the tail is the bytes before the
// certificate table, when that table ends the file and lies past `packageOffset`.
bool VerifyPackageTail(Package& package, std::uint32_t packageOffset);

}  // namespace zendrix
