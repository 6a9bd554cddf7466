#include "work_folder_guard.h"

#include <windows.h>

#include "path_routines.h"

namespace zendrix {
namespace {

bool IsPlainFolder(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool StaysInWorkFolder(const char* path, const char* workDir) {
  std::size_t base = 0;
  while (workDir[base] != '\0') {
    if (path[base] != workDir[base]) return false;
    ++base;
  }
  if (base == 0 || !IsSeparator(path[base])) return false;

  // Checks the work folder, then every folder below it, each as a prefix of path.
  char prefix[kMaxPathText + 1];
  std::size_t partStart = base + 1;
  for (std::size_t i = 0; i <= kMaxPathText; ++i) {
    const char c = path[i];
    if (c == '\0') return true;  // the last part is the file itself
    if (i >= base && IsSeparator(c)) {
      prefix[i] = '\0';
      if (!IsPlainFolder(prefix)) return false;
      if (i > base && i - partStart == 2 && path[partStart] == '.' && path[partStart + 1] == '.') {
        return false;
      }
      partStart = i + 1;
    }
    prefix[i] = c;
  }
  return false;  // longer than any path the extraction can make
}

}  // namespace zendrix
