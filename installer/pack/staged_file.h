// An output file written under a temporary name beside its final one and renamed into place by
// Commit, so that a failure or an interruption never leaves a half-written package behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace zendrix::pack {

class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path finalPath);
  // Removes the temporary file unless it was committed.
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void Write(const void* data, std::size_t count);
  std::uint64_t Position() const { return position_; }
  // Overwrites earlier bytes; the write position stays where it is.
  void WriteAt(std::uint64_t offset, const void* data, std::size_t count);
  // Moves the write position back; bytes beyond it are dropped when the file is closed.
  void MoveBackTo(std::uint64_t offset);
  // Closes the file and cuts it at the write position; it keeps its temporary name.
  void Close();
  const std::filesystem::path& TemporaryPath() const { return temporaryPath_; }
  // Closes the file if still open and gives it its final name.
  void Commit();

 private:
  void Check(const char* action);

  std::filesystem::path finalPath_;
  std::filesystem::path temporaryPath_;
  std::fstream stream_;
  std::uint64_t position_ = 0;
  std::uint64_t extent_ = 0;
  bool committed_ = false;
};

}  // namespace zendrix::pack
