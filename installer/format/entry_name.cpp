/*
 * Turns a stored entry name into the name it is written under, one part at a time. MakeEntryName
 * splits at either separator, drops empty and "." parts, asks CheckEntryPart about each remaining
 * part and copies the kept ones with their separators. IsSafeEntryName runs it into a scratch
 * buffer just for the verdict.
 */
#include "entry_name.h"

#include <cstdlib>
#include <cstring>

namespace zendrix {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(const char* part, std::size_t length, const char* word) {
  if (std::strlen(word) != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (Upper(part[i]) != word[i]) return false;
  }
  return true;
}

// Windows opens the device whatever extension follows: "nul.txt" is NUL.
bool IsDeviceName(const char* part, std::size_t length) {
  std::size_t stem = 0;
  while (stem < length && part[stem] != '.') ++stem;
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* device : kDevices) {
    if (EqualsIgnoringCase(part, stem, device)) return true;
  }
  // Only a four-character stem can be COM or LPT with one digit 1 to 9, as in "com3.log"; "COM0"
  // passes.
  if (stem != 4) return false;
  const bool numbered = EqualsIgnoringCase(part, 3, "COM") || EqualsIgnoringCase(part, 3, "LPT");
  return numbered && part[3] >= '1' && part[3] <= '9';
}

}  // namespace

bool IsForbiddenCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || std::strchr("<>:\"|?*", c) != nullptr;
}

PartFault CheckEntryPart(const char* part, std::size_t length, std::size_t& at) {
  if (EqualsIgnoringCase(part, length, "..")) return PartFault::kParent;
  for (at = 0; at < length; ++at) {
    if (IsForbiddenCharacter(part[at])) return PartFault::kForbiddenCharacter;
  }
  const char last = part[length - 1];
  if (last == '.' || last == ' ') return PartFault::kEndsInDotOrSpace;
  return IsDeviceName(part, length) ? PartFault::kDeviceName : PartFault::kNone;
}

std::size_t MakeEntryName(const char* name, std::size_t length, char* out) {
  if (length == 0 || IsSeparator(name[0])) return 0;
  std::size_t made = 0;
  char separator = 0;  // the one after the last part kept
  std::size_t start = 0;
  // Runs one step past the end so that the last part is handled like the others.
  for (std::size_t i = 0; i <= length; ++i) {
    if (i < length && !IsSeparator(name[i])) continue;
    const char* part = name + start;
    const std::size_t partLength = i - start;
    start = i + 1;
    if (partLength == 0 || (partLength == 1 && part[0] == '.')) continue;
    std::size_t at;
    if (CheckEntryPart(part, partLength, at) != PartFault::kNone) return 0;
    // The separator placed between kept parts is the one that followed the previous kept part:
    // "a//b/" gives "a", then "/" and "b", then the final "/", so "a/b/".
    if (made != 0) out[made++] = separator;
    std::memcpy(out + made, part, partLength);
    made += partLength;
    separator = i < length ? name[i] : 0;
  }
  // A name ending in a separator keeps one, marking a folder; made stays 0 when no part was kept,
  // which refuses the name.
  if (made != 0 && IsSeparator(name[length - 1])) out[made++] = separator;
  return made;
}

bool IsSafeEntryName(const char* name, std::size_t length) {
  char* made = static_cast<char*>(std::malloc(length + 1));
  const bool safe = made != nullptr && MakeEntryName(name, length, made) != 0;
  std::free(made);
  return safe;
}

}  // namespace zendrix
