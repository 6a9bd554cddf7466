// Where the package starts in a file made by the builder: right after the stub's last section.
// The stub knows it as a built-in constant; tools read it from the stub's PE headers.
#pragma once

#include <cstdint>

#include "package_source.h"

namespace zendrix {

// The end of the raw data of the file's last section, or 0 when the file is not a PE image
// (a bare package, which starts at 0).
std::uint32_t PeImageEnd(Package& file);

// Where the Authenticode certificate table starts when one ends the file, as signing appends
// it after the package: the security entry of the optional header's data directory, taken only
// when it is 8-byte aligned, holds at least its own 8-byte header and reaches exactly the end of
// the file. 0 otherwise, and for a file that is not a PE image.
std::uint32_t CertificateTableStart(Package& file);

}  // namespace zendrix
