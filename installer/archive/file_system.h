// The file operations of the extraction, behind one narrow interface: a Win32 implementation
// for the installer and a POSIX one for tools and tests on the build machine.
#pragma once

#include <cstdint>

#include "byte_stream.h"

namespace zendrix {

using FileHandle = void*;  // null when no file is open

inline constexpr std::uint32_t kNoAttributes = 0xFFFFFFFFu;
inline constexpr std::uint32_t kFolderAttribute = 0x10;

class FileSystem {
 public:
  virtual FileHandle OpenForReading(const char* path) = 0;
  // Creates or replaces a file for writing.
  virtual FileHandle CreateForWriting(const char* path) = 0;
  // Answers the count read; 0 at the end of the file or on failure.
  virtual std::int32_t Read(FileHandle file, std::uint8_t* buffer, std::int32_t count) = 0;
  // Moves to `offset` from the file's beginning; answers the new position, or -1.
  virtual std::int32_t Seek(FileHandle file, std::int32_t offset) = 0;
  virtual std::int32_t Write(FileHandle file, const std::uint8_t* data, std::int32_t count) = 0;
  // Sets the last-write time from a DOS date and time taken as local time; the creation and
  // access times stay.
  virtual void SetLastWriteTime(FileHandle file, std::uint16_t dosDate, std::uint16_t dosTime) = 0;
  virtual bool Close(FileHandle file) = 0;

  virtual bool CreateFolder(const char* path) = 0;
  // True when a search for `pattern` finds an entry; the last part may be "*.*", which lists
  // a folder (and finds its "." entry when it is empty).
  virtual bool FindsEntry(const char* pattern) = 0;
  // The attribute bits of a file or folder, or kNoAttributes when there is none.
  virtual std::uint32_t Attributes(const char* path) = 0;

 protected:
  ~FileSystem() = default;
};

// An open file seen as a byte source or sink, for the decoders.
class FileSource final : public ByteSource {
 public:
  FileSource(FileSystem& files, FileHandle file) : files_(files), file_(file) {}
  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override {
    return files_.Read(file_, buffer, count);
  }

 private:
  FileSystem& files_;
  FileHandle file_;
};

class FileSink final : public ByteSink {
 public:
  FileSink(FileSystem& files, FileHandle file) : files_(files), file_(file) {}
  std::int32_t Write(const std::uint8_t* data, std::int32_t count) override {
    return files_.Write(file_, data, count);
  }

 private:
  FileSystem& files_;
  FileHandle file_;
};

}  // namespace zendrix
