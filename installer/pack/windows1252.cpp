/*
 * Converts UTF-8 texts and file names to the Windows-1252 bytes the installer stores, and turns
 * such bytes back into UTF-8. ToWindows1252 and NameToWindows1252 both go through Convert. Convert
 * decodes one character at a time with DecodeUtf8, maps it with ByteOf and throws PackError at the
 * first character it refuses. Through Refuse and RefuseName, texts report a line and column, while
 * names report a character number. Windows1252ToUtf8 goes the other way, using the same table for
 * 0x80 to 0x9F.
 */
#include "windows1252.h"

#include <cstdint>
#include <cstdio>

#include "pack_error.h"

namespace zendrix::pack {
namespace {

// Code points of the bytes 0x80 to 0x9F; zero marks the five bytes the code page leaves unassigned.
constexpr char32_t kHighControlBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte of a code point, or -1.
int ByteOf(char32_t code) {
  // Below 0x80, and from 0xA0 to 0xFF, the code point is its own byte. Between them only a table
  // entry yields a byte, so U+0081 gives -1.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (int i = 0; i < 32; ++i) {
    if (kHighControlBlock[i] == code && code != 0) return 0x80 + i;
  }
  return -1;
}

// Decodes one UTF-8 sequence at `text[pos]`; answers its length, or 0 when it is not valid
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code) {
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  std::size_t length;
  char32_t minimum;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // The length is checked before any continuation byte is read, so a sequence cut off at the end
  // of the text is refused rather than read past.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // The minimum rejects overlong forms: C0 AF builds 0x2F, which is below the two-byte minimum of
  // 0x80.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Where a text comes from: a file, an option, or a file's name (the file's path).
struct Origin {
  // This is a reference, so an Origin must not outlive the string it names. Each public function
  // builds one only for its single Convert call.
  const std::string& where;
  bool isName;
};

[[noreturn]] void RefuseName(const Origin& origin, const std::string& what) {
  throw PackError(origin.where + ": the file's name " + what + "; rename the file");
}

[[noreturn]] void Refuse(const Origin& origin, int line, int column, const std::string& what) {
  // Names have no lines, so a name refusal reports only the column, as a character number.
  if (origin.isName) RefuseName(origin, "(character " + std::to_string(column) + "): " + what);
  throw PackError(origin.where + ", line " + std::to_string(line) + ", column " + std::to_string(column) +
                  ": " + what);
}

std::string CodePointName(char32_t code) {
  char name[16];
  // %04X pads to four hex digits and takes more when the value needs them, as in U+1F600.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

std::string Convert(std::string_view utf8, const Origin& origin, LineEnds lineEnds,
                    const TextLimit& limit) {
  // The byte order mark is removed before counting, so it takes no column and adds no output byte.
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  std::string out;
  int line = 1;
  int column = 1;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t code;
    const std::size_t length = DecodeUtf8(utf8, pos, code);
    if (length == 0) Refuse(origin, line, column, "not valid UTF-8");
    const bool lineBreak = code == '\n' || code == '\r';
    if (lineBreak && lineEnds == LineEnds::kOneLine) Refuse(origin, line, column, "a line break");
    const int byte = ByteOf(code);
    if (byte < 0 && origin.isName) {
      RefuseName(origin, "holds " + std::string(utf8.substr(pos, length)) + " (" + CodePointName(code) +
                             ", character " + std::to_string(column) +
                             "), which has no Windows-1252 form, the code page of the installer's names");
    }
    if (byte < 0) Refuse(origin, line, column, CodePointName(code) + " has no Windows-1252 form");
    // ByteOf maps 0 to byte 0, so NUL passes the mapping check above and needs its own refusal.
    if (code == 0) Refuse(origin, line, column, "a NUL character");
    if (lineBreak) {
      out += "\r\n";
      // A CR LF pair is one break: both bytes are consumed and one CR LF is written, so the line
      // number advances once.
      const bool crLf = code == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n';
      pos += crLf ? 2 : 1;
    } else {
      out += static_cast<char>(byte);
      pos += length;
    }
    // The limit is checked after appending, so the column reported is that of the character that
    // overflows. A line break adds two bytes.
    if (out.size() > limit.maxBytes) {
      Refuse(origin, line, column,
             std::string("the ") + limit.fieldName + " goes beyond the " +
                 std::to_string(limit.maxBytes) + " bytes its header field holds");
    }
    if (lineBreak) {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return out;
}

}  // namespace

std::string ToWindows1252(std::string_view utf8, const std::string& origin, LineEnds lineEnds,
                          const TextLimit& limit) {
  return Convert(utf8, {origin, false}, lineEnds, limit);
}

std::string NameToWindows1252(std::string_view utf8, const std::string& path, const TextLimit& limit) {
  return Convert(utf8, {path, true}, LineEnds::kOneLine, limit);
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    char32_t code = byte;
    // Unassigned bytes become U+FFFD, so the result stays valid UTF-8.
    if (byte >= 0x80 && byte <= 0x9F) code = kHighControlBlock[byte - 0x80] != 0 ? kHighControlBlock[byte - 0x80] : 0xFFFD;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

}  // namespace zendrix::pack
