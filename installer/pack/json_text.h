// The pieces of the JSON that `list --json` and `test --json` print for scripts.
#pragma once

#include <string>
#include <string_view>

namespace zendrix::pack {

// `text` (UTF-8) as a JSON string: quotes, backslashes and control characters escaped, the
// rest as it is.
std::string JsonString(std::string_view text);

inline const char* JsonBool(bool value) { return value ? "true" : "false"; }

}  // namespace zendrix::pack
