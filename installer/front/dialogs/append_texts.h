#pragma once

#include <cstddef>

namespace zendrix {

// Appends the zero-terminated pieces to out (capacity bytes, already zero-terminated); false
// when they do not fit, leaving out cut at its capacity.
bool AppendTexts(char* out, std::size_t capacity, const char* const* pieces, std::size_t count);

}  // namespace zendrix
