/*
 * Writes the output to "<final>.<n>.zendrix-part", and only Commit renames it to the final path;
 * the destructor removes a temporary that was never committed. The temporary is registered with
 * RemoveOnInterrupt before it is opened, and KeepOnInterrupt releases it once it has been renamed
 * or deleted. position_ tracks the write position and extent_ the furthest byte written, so Close
 * can cut off bytes left beyond a MoveBackTo.
 */
#include "staged_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "interrupt_cleanup.h"
#include "pack_error.h"
#include "path_text.h"

namespace zendrix::pack {
namespace {

// The usual cause first: a folder of the output's path that is not there.
std::string WhyNotCreated(const std::filesystem::path& path, int error) {
  // Only the parent folder is examined; with an empty parent (a bare file name) the system's
  // message for errno is given.
  const std::filesystem::path folder = path.parent_path();
  std::error_code ignored;
  if (!folder.empty() && !std::filesystem::exists(folder, ignored)) {
    return "the folder " + PathToUtf8(folder) + " does not exist; create it first";
  }
  if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
    return PathToUtf8(folder) + " is a file, not a folder";
  }
  return std::strerror(error);
}

}  // namespace

StagedFile::StagedFile(std::filesystem::path finalPath)
    : finalPath_(std::move(finalPath)), temporaryPath_(finalPath_) {
  // Numbered, so that a volume staged while the whole package is read back has a name of its own.
  static unsigned staged = 0;
  temporaryPath_ += ".";
  temporaryPath_ += std::to_string(++staged);
  temporaryPath_ += ".zendrix-part";
  // The path is registered before opening, so an interrupt while the file is being created still
  // has it removed.
  RemoveOnInterrupt(temporaryPath_);
  stream_.open(temporaryPath_, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
  if (!stream_) {
    // errno is taken at once, before KeepOnInterrupt or building the message can change it.
    const int error = errno;
    KeepOnInterrupt(temporaryPath_);
    throw PackError("cannot create " + PathToUtf8(finalPath_) + ": " + WhyNotCreated(finalPath_, error));
  }
}

StagedFile::~StagedFile() {
  if (committed_) return;
  if (stream_.is_open()) stream_.close();
  std::error_code ignored;
  std::filesystem::remove(temporaryPath_, ignored);
  // The registration is withdrawn only after the removal, so an interrupt between the two still
  // finds the file registered.
  KeepOnInterrupt(temporaryPath_);
}

void StagedFile::Check(const char* action) {
  if (!stream_) throw PackError(std::string("cannot ") + action + " " + PathToUtf8(temporaryPath_));
}

void StagedFile::Write(const void* data, std::size_t count) {
  stream_.write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
  Check("write");
  position_ += count;
  // extent_ only grows, so after a MoveBackTo and further writes it still marks the end of the
  // longest content written.
  if (position_ > extent_) extent_ = position_;
}

// position_ and extent_ stay as they are, and the stream is sent back to position_ so the next
// Write continues there. A failed step sets the stream's failbit, so the single Check at the end
// covers all three.
void StagedFile::WriteAt(std::uint64_t offset, const void* data, std::size_t count) {
  stream_.seekp(static_cast<std::streamoff>(offset));
  stream_.write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
  stream_.seekp(static_cast<std::streamoff>(position_));
  Check("write");
}

void StagedFile::MoveBackTo(std::uint64_t offset) {
  position_ = offset;
  stream_.seekp(static_cast<std::streamoff>(offset));
  Check("seek in");
}

void StagedFile::Close() {
  if (!stream_.is_open()) return;
  stream_.close();
  Check("close");
  // The file is closed first because resize_file works on the path. It is cut only when a
  // MoveBackTo left bytes beyond the write position: after 1000 bytes and MoveBackTo(600), the
  // file ends at 600.
  if (extent_ > position_) {
    std::error_code error;
    std::filesystem::resize_file(temporaryPath_, position_, error);
    if (error) throw PackError("cannot cut " + PathToUtf8(temporaryPath_) + ": " + error.message());
  }
}

void StagedFile::Commit() {
  // Close does nothing when the file is already closed, so Commit after Close only renames.
  Close();
  std::error_code error;
  std::filesystem::rename(temporaryPath_, finalPath_, error);
  if (error) throw PackError("cannot rename " + PathToUtf8(temporaryPath_) + " to " +
                             PathToUtf8(finalPath_) + ": " + error.message());
  // committed_ is set only after a successful rename; if the rename throws, the destructor still
  // removes the temporary.
  committed_ = true;
  KeepOnInterrupt(temporaryPath_);
}

}  // namespace zendrix::pack
