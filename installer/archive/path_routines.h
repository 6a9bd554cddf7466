// Path and folder routines of the installer. Paths are ANSI texts; "/" and "\" both separate
// folders and a drive prefix ends with ":".
#pragma once

#include <cstddef>

#include "file_system.h"

namespace zendrix {

inline constexpr std::size_t kMaxPathText = 260;

// A path-sized text, always NUL-terminated.
struct PathText {
  char text[kMaxPathText + 1] = {};
};

// The first n characters of `buffer`, cut before the first NUL and at kMaxPathText.
PathText BufferToString(const char* buffer, std::size_t n);

// Turns every "/" of `text` into "\" in place; answers `text`.
char* SlashesToBackslashes(char* text);

// True when a file or folder of that name exists. A path ending in "\" names a folder, which
// exists when it can be listed; any other path has its "/" turned into "\" in place.
bool PathExists(FileSystem& files, char* path);

// The folder part of `path`: a drive root keeps its backslash, a drive prefix its colon.
PathText ExtractDir(const char* path);

// Makes `dir` and every missing folder above it, the uppermost first. Failures are not
// reported here: callers test PathExists afterwards.
void ForceDirs(FileSystem& files, const char* dir);

// Appends "\" unless the text already ends with one (or has no room for it).
void AddBackslash(char* text, std::size_t capacity);

// Removes one trailing "\".
void RemoveBackslash(char* text);

}  // namespace zendrix
