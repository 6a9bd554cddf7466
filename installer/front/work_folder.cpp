/*
 * Picks the extraction folder by joining a base folder and kWorkFolderName. The temporary path is
 * tried first, and the system folder is used when that path is null, one character or shorter,
 * holds a space, or leaves no room for the name.
 */
#include "work_folder.h"

#include <cstring>

namespace zendrix {
namespace {

// Base, one backslash, the folder name; false when that does not fit.
bool JoinWorkFolder(const char* base, char (&workDir)[kPathBuffer]) {
  std::size_t length = std::strlen(base);
  // A trailing backslash is dropped, so "C:\TEMP\" and "C:\TEMP" both end up with a single
  // separator.
  if (length > 0 && base[length - 1] == '\\') --length;
  // sizeof counts the name's terminator, so the terminator is covered by the check.
  if (length + 1 + sizeof kWorkFolderName > sizeof workDir) return false;
  std::memmove(workDir, base, length);
  workDir[length] = '\\';
  std::memcpy(workDir + length + 1, kWorkFolderName, sizeof kWorkFolderName);
  return true;
}

}  // namespace

void ChooseWorkFolder(const char* tempPath, const char* systemDir, char (&workDir)[kPathBuffer]) {
  const bool usable = tempPath != nullptr && std::strlen(tempPath) > 1 &&
                      std::strchr(tempPath, ' ') == nullptr;
  if (usable && JoinWorkFolder(tempPath, workDir)) return;
  JoinWorkFolder(systemDir, workDir);
}

}  // namespace zendrix
