// The package as the start-up and the walk see it: a byte source that can be positioned and
// knows its size. The installer reads its own file; tests and the fuzzer read memory.
#pragma once

#include <cstdint>

#include "byte_stream.h"
#include "file_system.h"

namespace zendrix {

class Package : public ByteSource {
 public:
  // Moves to `offset` from the beginning; answers the new position, or -1.
  virtual std::int32_t Seek(std::int32_t offset) = 0;
  virtual std::uint32_t Size() const = 0;

  // Reads `count` bytes from `offset`; answers how many were read, 0 when the offset is beyond
  // what the installer can seek to.
  std::int32_t ReadAt(std::uint32_t offset, std::uint8_t* bytes, std::int32_t count);

 protected:
  ~Package() = default;
};

// An open package file; its size comes from the platform (GetFileSize, stat).
class FilePackage final : public Package {
 public:
  FilePackage(FileSystem& files, FileHandle file, std::uint32_t size)
      : files_(files), file_(file), size_(size) {}
  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override {
    return files_.Read(file_, buffer, count);
  }
  std::int32_t Seek(std::int32_t offset) override { return files_.Seek(file_, offset); }
  std::uint32_t Size() const override { return size_; }

 private:
  FileSystem& files_;
  FileHandle file_;
  std::uint32_t size_;
};

}  // namespace zendrix
