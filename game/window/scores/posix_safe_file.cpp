/*
 * POSIX versions of the file operations. Descriptor closes each file on every return path.
 * RewriteFileHead writes the new head to a temporary file, copies the old file's tail after it,
 * flushes, renames the temporary over the target and then flushes the folder. Because of this
 * order, the target is at any moment either the old file or the complete new one.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "safe_file.h"

namespace velmora::scores {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Reports a failed close, which is where a delayed write error can appear. fd_ becomes -1 so the
  // destructor does not close the file a second time. An invalid descriptor counts as closed.
  bool Close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t count) {
  while (count > 0) {
    // write may store fewer bytes than asked, so the loop advances by n. A return of 0 or -1
    // fails, and an interrupted write is not retried.
    const ssize_t n = ::write(fd, data, count);
    if (n <= 0) return false;
    data += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// Appends the old file's bytes from `offset` on; a missing old file has none.
bool CopyTail(const std::string& path, std::size_t offset, int to) {
  Descriptor from(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // A missing old file means there is no tail to keep. Any other open error fails the rewrite.
  if (!from.valid()) return errno == ENOENT;
  // Seeking past the end of a shorter file is allowed, and the first read then returns 0. For
  // example, a 100-byte old file under a 429-byte head has nothing appended.
  if (::lseek(from.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return false;
  std::uint8_t buffer[4096];
  for (;;) {
    const ssize_t n = ::read(from.get(), buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, buffer, static_cast<std::size_t>(n))) return false;
  }
}

bool MarkedReadOnly(const std::string& path) {
  struct stat info;
  // Read-only here means no write bit for owner, group or others. A file that stat cannot find
  // does not count as read-only.
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string FolderOf(const std::string& path) {
  // Keeps the trailing slash: "dir/P1.dat" gives "dir/", and a bare name gives ".".
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

ReadOutcome ReadFileHead(const std::string& path, std::size_t limit,
                         std::vector<std::uint8_t>& bytes) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  // The buffer is sized to `limit`, filled by repeated reads (read may return fewer bytes than
  // asked), then shrunk to what arrived.
  bytes.assign(limit, 0);
  std::size_t total = 0;
  while (total < limit) {
    const ssize_t n = ::read(file.get(), bytes.data() + total, limit - total);
    if (n < 0) return ReadOutcome::Failed;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  bytes.resize(total);
  return ReadOutcome::Read;
}

bool CreateEmptyFile(const std::string& path) {
  // O_EXCL makes the call fail when the file already exists, so an existing list is never
  // truncated.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  return file.valid() && file.Close();
}

bool RewriteFileHead(const std::string& path, std::span<const std::uint8_t> head) {
  // The mode bits stand in for Windows' read-only attribute; checked by hand because rename
  // replaces a write-protected file, and the superuser may write anything.
  if (MarkedReadOnly(path)) return false;
  // The temporary file sits in the target's folder, so rename stays within one file system, where
  // it replaces the target in one step. O_TRUNC empties any leftover temporary file.
  const std::string temporary = path + ".tmp";
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.valid()) return false;
  // The fsync comes before the rename, so the new content is on disk before it takes the target's
  // name.
  const bool written = WriteAll(file.get(), head.data(), head.size()) &&
                       CopyTail(path, head.size(), file.get()) && ::fsync(file.get()) == 0;
  // A failure at any step deletes the temporary file and leaves the target untouched.
  if (!file.Close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The rename has already happened, so the result of this flush does not change the answer.
  if (folder.valid()) ::fsync(folder.get());
  return true;
}

}  // namespace velmora::scores
