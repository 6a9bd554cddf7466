#pragma once

// The rule that keeps every entry of a package inside the folder it is extracted to. The builder
// refuses to store a name that breaks it; the stub refuses to write one.

#include <cstddef>

namespace zendrix {

// Makes the name under which an entry is written from its stored `name` (length bytes, not
// zero-terminated), into `out` (room for length bytes). Answers the made name's length, or 0
// when the name is refused.
//
// A "." part and an empty inner part are dropped, as Windows itself resolves them ("./a",
// "a//b"); a final separator stays (a folder entry). Refused: a leading separator (absolute or
// UNC), ":" (drive letters and streams), a ".." part, a control character, wildcard or other
// character Windows forbids, a part ending in a dot or space, a reserved device name such as CON,
// NUL, COM1 or LPT1 with or without an extension, and a name that leaves nothing. "/" and "\"
// both separate parts and keep their place in the made name.
std::size_t MakeEntryName(const char* name, std::size_t length, char* out);

// A control character or one Windows forbids in any name (separators aside).
bool IsForbiddenCharacter(char c);

// What MakeEntryName finds wrong with one part of a name (the text between two separators, at
// least one character), for a message that names the one reason; `at` is the place of a
// forbidden character.
enum class PartFault { kNone, kParent, kForbiddenCharacter, kEndsInDotOrSpace, kDeviceName };
PartFault CheckEntryPart(const char* part, std::size_t length, std::size_t& at);

// True when MakeEntryName accepts the name.
bool IsSafeEntryName(const char* name, std::size_t length);

}  // namespace zendrix
