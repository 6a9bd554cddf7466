#pragma once

// The rule that keeps every entry of a package inside the folder it is extracted to. The builder
// refuses to store a name that breaks it; the stub refuses to write one.

#include <cstddef>

namespace zendrix {

// True when `name` (length bytes, not zero-terminated) is a relative path whose every part is an
// ordinary Windows file name: no leading separator (absolute or UNC), no ":" (drive letters and
// streams), no "." or ".." part, no empty part except a final one (a folder entry ends in a
// separator), no control character, wildcard or other character Windows forbids, no part ending
// in a dot or space, and no reserved device name such as CON, NUL, COM1 or LPT1, with or
// without an extension. "/" and "\" both separate parts.
bool IsSafeEntryName(const char* name, std::size_t length);

}  // namespace zendrix
