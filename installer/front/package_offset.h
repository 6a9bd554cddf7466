// Where the package starts in the program's own file: the stub's own size. The build links the
// stub once to measure it, then writes the measured size into this constant (a data word, so
// its value cannot change the size) and links again; a test checks that they agree.
#pragma once

#include <cstdint>

namespace zendrix {

extern const std::uint32_t kPackageOffset;

}  // namespace zendrix
