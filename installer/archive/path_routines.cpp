/*
 * Implements the path helpers over fixed PathText buffers. Prefix bounds every copied text at
 * kMaxPathText, and ExtractDir cuts a path at its last separator or colon. ForceDirs climbs
 * through ExtractDir until PathExists finds a folder, then creates the missing folders on the way
 * back.
 */
#include "path_routines.h"

#include <cstring>

namespace zendrix {
namespace {

// FindFirstFileA patterns are built in a buffer of this size.
constexpr std::size_t kPatternBuffer = 255;

PathText Prefix(const char* text, std::size_t n) {
  PathText result;
  std::size_t length = 0;
  while (length < n && length < kMaxPathText && text[length] != '\0') ++length;
  std::memcpy(result.text, text, length);
  result.text[length] = '\0';
  return result;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

PathText BufferToString(const char* buffer, std::size_t n) { return Prefix(buffer, n); }

char* SlashesToBackslashes(char* text) {
  for (char* c = text; *c != '\0'; ++c) {
    if (*c == '/') *c = '\\';
  }
  return text;
}

bool PathExists(FileSystem& files, char* path) {
  const std::size_t length = std::strlen(path);
  if (length > 0 && path[length - 1] == '\\') {
    char pattern[kPatternBuffer];
    // sizeof "*.*" is 4 with its NUL, so the path may be at most 251 characters.
    if (length + sizeof "*.*" > sizeof pattern) return false;  // would not fit the pattern
    std::memcpy(pattern, path, length);
    std::memcpy(pattern + length, "*.*", sizeof "*.*");
    // Only the copy is rewritten here; the caller's path keeps its separators in this branch.
    return files.FindsEntry(SlashesToBackslashes(pattern));
  }
  return files.FindsEntry(SlashesToBackslashes(path));
}

PathText ExtractDir(const char* path) {
  const std::size_t length = std::strlen(path);
  // A three-character path holding a colon, such as "C:\", is its own folder part.
  if (length == 3 && std::strchr(path, ':') != nullptr) return Prefix(path, length);
  std::size_t i = length;  // count of characters kept
  while (i > 0 && !IsSeparator(path[i - 1]) && path[i - 1] != ':') --i;
  // Without a separator or colon there is no folder part, and the answer is empty.
  if (i == 0) return PathText{};
  const bool driveRoot = i == 3 && path[1] == ':';
  if (IsSeparator(path[i - 1]) && !driveRoot) --i;
  return Prefix(path, i);
}

void ForceDirs(FileSystem& files, const char* dir) {
  PathText folder = Prefix(dir, kMaxPathText);
  RemoveBackslash(folder.text);
  const std::size_t length = std::strlen(folder.text);
  // Texts shorter than three characters, such as "C:", are left alone, and an existing folder ends
  // the climb.
  if (length < 3 || PathExists(files, folder.text)) return;
  const PathText parent = ExtractDir(folder.text);
  // A parent no shorter than the folder ("ab:") would recurse for ever.
  if (std::strlen(parent.text) < length) ForceDirs(files, parent.text);
  files.CreateFolder(folder.text);
}

void AddBackslash(char* text, std::size_t capacity) {
  const std::size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\\') return;
  // Two more characters are needed: the backslash and the NUL.
  if (length + 2 > capacity) return;
  text[length] = '\\';
  text[length + 1] = '\0';
}

void RemoveBackslash(char* text) {
  const std::size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\\') text[length - 1] = '\0';
}

}  // namespace zendrix
