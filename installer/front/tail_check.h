// The tail check: a single-file package must end in its trailer or in a ZIP end record whose
// comment reaches the end of the file, so that a download cut short is noticed before anything
// is extracted.
#pragma once

#include "package_source.h"

namespace zendrix {

// The most bytes the check reads: an end record of 22 bytes with a 65,535-byte comment, plus 1.
inline constexpr std::uint32_t kTailWindow = 65558;

// True when the package's tail is sound.
bool VerifyPackageTail(Package& package);

}  // namespace zendrix
