// Scratch folders in the file system of the platform the tests run on.
#pragma once

#include <filesystem>
#include <string>

#include "native_file_system.h"

namespace zendrix::test {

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
  // The folder with the platform's own separators, for std::filesystem and streams.
  std::string Native() const;
  std::filesystem::path operator/(const std::string& name) const {
    return std::filesystem::path(Native()) / name;
  }

 private:
  std::string path_;
};

}  // namespace zendrix::test
