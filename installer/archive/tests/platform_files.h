// The file system of the platform the tests run on, and scratch folders in it.
#pragma once

#include <string>

#if defined(_WIN32)
#include "win32_file_system.h"
#else
#include "posix_file_system.h"
#endif

namespace zendrix::test {

#if defined(_WIN32)
using PlatformFileSystem = Win32FileSystem;
#else
using PlatformFileSystem = PosixFileSystem;
#endif

// A new empty folder, removed with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's path with "\" separators and no trailing one; Join adds "\" and a name.
  const std::string& Path() const { return path_; }
  std::string Join(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

}  // namespace zendrix::test
