// Where the package starts in a file made by the builder: right after the stub's last section.
// The stub knows it as a built-in constant; tools read it from the stub's PE headers.
#pragma once

#include <cstdint>

#include "package_source.h"

namespace zendrix {

// The end of the raw data of the file's last section, or 0 when the file is not a PE image
// (a bare package, which starts at 0).
std::uint32_t PeImageEnd(Package& file);

}  // namespace zendrix
