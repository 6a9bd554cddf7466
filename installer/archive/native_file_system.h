// The file system of the platform the code is built for: kernel32's ANSI calls on Windows
// (win32_file_system.cpp), POSIX calls elsewhere (posix_file_system.cpp), where "\" separators
// are turned into "/" before each call.
#pragma once

#include "file_system.h"

namespace zendrix {

class NativeFileSystem : public FileSystem {
 public:
  FileHandle OpenForReading(const char* path) override;
  FileHandle CreateForWriting(const char* path) override;
  std::int32_t Read(FileHandle file, std::uint8_t* buffer, std::int32_t count) override;
  std::int32_t Seek(FileHandle file, std::int32_t offset) override;
  std::int32_t Write(FileHandle file, const std::uint8_t* data, std::int32_t count) override;
  void SetLastWriteTime(FileHandle file, std::uint16_t dosDate, std::uint16_t dosTime) override;
  bool Close(FileHandle file) override;
  bool CreateFolder(const char* path) override;
  bool FindsEntry(const char* pattern) override;
  std::uint32_t Attributes(const char* path) override;
};

}  // namespace zendrix
