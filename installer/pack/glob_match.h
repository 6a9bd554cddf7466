// Shell patterns as fnmatch(3) reads them without flags, for `create --exclude`: `*` matches any
// run of characters ("/" included), `?` one character, `[abc]`, `[a-z]` and `[!abc]` a class.
// Windows has no fnmatch, so both trees use this one.
#pragma once

#include <string_view>

namespace zendrix::pack {

bool GlobMatches(std::string_view pattern, std::string_view name);

}  // namespace zendrix::pack
