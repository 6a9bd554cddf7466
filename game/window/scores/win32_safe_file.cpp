/*
 * Reads and rewrites the start of a file through Win32 handles. ReadFileHead reads at most limit
 * bytes and tells a missing file apart from a failed read. CreateEmptyFile makes a file only where
 * none exists. RewriteFileHead writes the new head to path + ".tmp", appends the old file's bytes
 * past the head's length, flushes and closes the temporary file, then moves it over the original;
 * after any failure it deletes the temporary file. FileHandle closes its handle once, either
 * through Close or in its destructor.
 */
#include <windows.h>

#include "safe_file.h"

namespace velmora::scores {
namespace {

class FileHandle {
 public:
  // CreateFileA returns INVALID_HANDLE_VALUE on failure, and that value marks the wrapper invalid.
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    // An invalid handle counts as closed. The handle is invalid after the call, so a second Close
    // or the destructor does nothing.
    const bool ok = !valid() || CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE handle_;
};

// Copy is deleted and no move is declared, so this works only because the returned prvalue is
// built in place (guaranteed in C++17). Read and write sharing lets other handles stay open on the
// file.
FileHandle OpenForReading(const std::string& path) {
  return FileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool NotFound(DWORD error) {
  // A missing folder counts as missing, the same as a missing file.
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t count) {
  DWORD written = 0;
  // Zero bytes succeed without a call. A single WriteFile must write all count bytes; a short
  // write counts as failure.
  return count == 0 ||
         (WriteFile(file, data, static_cast<DWORD>(count), &written, nullptr) && written == count);
}

// Appends the old file's bytes from `offset` on; a missing old file has none.
bool CopyTail(const std::string& path, std::size_t offset, HANDLE to) {
  const FileHandle from = OpenForReading(path);
  // A missing old file means an empty tail, so this succeeds; any other open error fails.
  if (!from.valid()) return NotFound(GetLastError());
  // Example: a 20-byte head over a 50-byte old file copies bytes 20 to 49. Over a 10-byte file the
  // first read returns 0, so nothing is appended.
  if (SetFilePointer(from.get(), static_cast<LONG>(offset), nullptr, FILE_BEGIN) ==
      INVALID_SET_FILE_POINTER) {
    return false;
  }
  std::uint8_t buffer[4096];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(from.get(), buffer, sizeof buffer, &read, nullptr)) return false;
    // A successful read of 0 bytes is the end of the file.
    if (read == 0) return true;
    if (!WriteAll(to, buffer, read)) return false;
  }
}

bool MarkedReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A file that does not exist reads as not read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

ReadOutcome ReadFileHead(const std::string& path, std::size_t limit,
                         std::vector<std::uint8_t>& bytes) {
  const FileHandle file = OpenForReading(path);
  if (!file.valid()) return NotFound(GetLastError()) ? ReadOutcome::Missing : ReadOutcome::Failed;
  // The buffer is sized to limit and shrunk to what was read. A short file gives fewer bytes, and
  // limit 0 gives none with ReadOutcome::Read.
  bytes.assign(limit, 0);
  std::size_t total = 0;
  while (total < limit) {
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data() + total, static_cast<DWORD>(limit - total), &read,
                  nullptr)) {
      return ReadOutcome::Failed;
    }
    if (read == 0) break;
    total += read;
  }
  bytes.resize(total);
  return ReadOutcome::Read;
}

bool CreateEmptyFile(const std::string& path) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  // CREATE_NEW fails when the file already exists; success also needs the close to succeed.
  return file.valid() && file.Close();
}

bool RewriteFileHead(const std::string& path, std::span<const std::uint8_t> head) {
  // A read-only file is refused before any temporary file is made.
  if (MarkedReadOnly(path)) return false;
  // The temporary name is fixed, and CREATE_ALWAYS overwrites a leftover one.
  const std::string temporary = path + ".tmp";
  FileHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  // && stops at the first failed step: head, then tail, then a flush to disk before anything is
  // moved.
  const bool written = WriteAll(file.get(), head.data(), head.size()) &&
                       CopyTail(path, head.size(), file.get()) &&
                       FlushFileBuffers(file.get()) != FALSE;
  // The handle is closed before the move even after a failed write. With MOVEFILE_WRITE_THROUGH
  // the move returns only once it has reached the disk. Any failure removes the temporary file.
  if (!file.Close() || !written ||
      !MoveFileExA(temporary.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace velmora::scores
