// The packages speak Windows-1252: the builder turns its UTF-8 inputs (texts, titles, names)
// into that code page and refuses what the code page cannot hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zendrix::pack {

enum class LineEnds {
  kOneLine,  // a title or a name: any line break is refused
  kCrLf,     // a text: LF, CR LF and a lone CR all become CR LF
};

struct TextLimit {
  std::size_t maxBytes;    // the header field's capacity
  const char* fieldName;   // for the message, e.g. "licence note"
};

// Converts `utf8` (a leading byte-order mark is dropped). Throws PackError naming `origin`,
// the line and column (in characters, from 1) of the first character that is not valid
// UTF-8, has no Windows-1252 form, is a NUL, or goes beyond `limit.maxBytes`.
std::string ToWindows1252(std::string_view utf8, const std::string& origin, LineEnds lineEnds,
                          const TextLimit& limit);

// A file's name (relative to its input folder) as its entry name: the same conversion, one line,
// refused in words about the name of the file at `path`.
std::string NameToWindows1252(std::string_view utf8, const std::string& path, const TextLimit& limit);

// The reverse, for showing package texts on a UTF-8 terminal; the five unassigned bytes show
// as U+FFFD.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace zendrix::pack
