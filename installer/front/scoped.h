// Owners for what the installer opens and allocates, so that every path out of a function gives
// it back. Move-only; they need no exceptions, and each compiles to the one call it replaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "file_system.h"

namespace zendrix {

// A buffer from malloc, null when memory ran out.
class ScopedBuffer {
 public:
  explicit ScopedBuffer(std::size_t size) : bytes_(static_cast<std::uint8_t*>(std::malloc(size))) {}
  ScopedBuffer(ScopedBuffer&& other) : bytes_(other.bytes_) { other.bytes_ = nullptr; }
  ScopedBuffer(const ScopedBuffer&) = delete;
  ScopedBuffer& operator=(const ScopedBuffer&) = delete;
  ~ScopedBuffer() { std::free(bytes_); }

  std::uint8_t* Get() const { return bytes_; }

 private:
  std::uint8_t* bytes_;
};

// A file open through `files`, closed when it goes out of scope unless Close() was called.
class ScopedFile {
 public:
  ScopedFile(FileSystem& files, FileHandle file) : files_(files), file_(file) {}
  ScopedFile(ScopedFile&& other) : files_(other.files_), file_(other.file_) { other.file_ = nullptr; }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  ~ScopedFile() { Close(); }

  FileHandle Get() const { return file_; }
  // Closes the file now; false when there was none or the system could not close it.
  bool Close() {
    const FileHandle file = file_;
    file_ = nullptr;
    return file != nullptr && files_.Close(file);
  }

 private:
  FileSystem& files_;
  FileHandle file_;
};

}  // namespace zendrix
