/*
 * Implements NativeFileSystem with POSIX calls. Each path goes through NativePath, which turns "\"
 * into "/", and each descriptor travels in a FileHandle offset by one. Reads and writes repeat
 * until the whole count has moved. FindsEntry maps the "*.*" listing pattern onto a directory test
 * with stat, and DOS timestamps are read as local time through mktime.
 */
#include "native_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>

namespace zendrix {
namespace {

constexpr std::size_t kMaxPosixPath = 4096;

// The path with "/" separators, or an empty text when it does not fit.
struct NativePath {
  explicit NativePath(const char* path) {
    const std::size_t length = std::strlen(path);
    // A path that does not fit leaves the text empty, so the call gets an empty path and fails.
    if (length >= sizeof text) return;
    // Running to i == length copies the NUL as well.
    for (std::size_t i = 0; i <= length; ++i) text[i] = path[i] == '\\' ? '/' : path[i];
  }
  char text[kMaxPosixPath] = {};
};

FileHandle ToHandle(int fd) {
  // The offset of one makes descriptor 0 a non-null handle, while a failed open (negative) becomes
  // nullptr.
  return fd < 0 ? nullptr : reinterpret_cast<FileHandle>(static_cast<std::intptr_t>(fd) + 1);
}
int ToDescriptor(FileHandle file) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(file) - 1);
}

// Repeats a read or write until `count` bytes have moved, the end, or an error.
template <typename Transfer>
std::int32_t TransferAll(std::int32_t count, Transfer transfer) {
  std::int32_t total = 0;
  while (total < count) {
    const ssize_t n = transfer(total, static_cast<std::size_t>(count - total));
    // 0 is the end of the file and a negative value an error; either way the bytes moved so far
    // are answered, so a short count reports both.
    if (n <= 0) break;
    total += static_cast<std::int32_t>(n);
  }
  return total;
}

}  // namespace

FileHandle NativeFileSystem::OpenForReading(const char* path) {
  return ToHandle(::open(NativePath(path).text, O_RDONLY | O_CLOEXEC));
}

FileHandle NativeFileSystem::CreateForWriting(const char* path) {
  return ToHandle(::open(NativePath(path).text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

std::int32_t NativeFileSystem::Read(FileHandle file, std::uint8_t* buffer, std::int32_t count) {
  return TransferAll(count, [&](std::int32_t done, std::size_t left) {
    return ::read(ToDescriptor(file), buffer + done, left);
  });
}

std::int32_t NativeFileSystem::Seek(FileHandle file, std::int32_t offset) {
  // Negative offsets are refused before lseek sees them.
  if (offset < 0) return -1;
  const off_t pos = ::lseek(ToDescriptor(file), offset, SEEK_SET);
  return pos < 0 ? -1 : static_cast<std::int32_t>(pos);
}

std::int32_t NativeFileSystem::Write(FileHandle file, const std::uint8_t* data, std::int32_t count) {
  return TransferAll(count, [&](std::int32_t done, std::size_t left) {
    return ::write(ToDescriptor(file), data + done, left);
  });
}

void NativeFileSystem::SetLastWriteTime(FileHandle file, std::uint16_t dosDate,
                                       std::uint16_t dosTime) {
  std::tm local{};
  // A DOS date holds the years since 1980 in bits 9 to 15, the month (1 to 12) in bits 5 to 8 and
  // the day in bits 0 to 4; tm_year counts from 1900, hence the 80. For 14 July 2009 the date is
  // 29 << 9 | 7 << 5 | 14, which gives tm_year 109, tm_mon 6 and tm_mday 14.
  local.tm_year = 80 + (dosDate >> 9);
  local.tm_mon = ((dosDate >> 5) & 0x0F) - 1;
  local.tm_mday = dosDate & 0x1F;
  local.tm_hour = dosTime >> 11;
  local.tm_min = (dosTime >> 5) & 0x3F;
  // A DOS time stores the seconds halved.
  local.tm_sec = (dosTime & 0x1F) * 2;
  // A value of -1 lets mktime decide whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  if (when == static_cast<std::time_t>(-1)) return;
  // UTIME_OMIT leaves the access time as it is; only the modification time is set.
  const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
  ::futimens(ToDescriptor(file), times);
}

bool NativeFileSystem::Close(FileHandle file) { return ::close(ToDescriptor(file)) == 0; }

bool NativeFileSystem::CreateFolder(const char* path) {
  return ::mkdir(NativePath(path).text, 0755) == 0;
}

bool NativeFileSystem::FindsEntry(const char* pattern) {
  NativePath native(pattern);
  const std::size_t length = std::strlen(native.text);
  struct stat info;
  if (length >= 4 && std::strcmp(native.text + length - 4, "/*.*") == 0) {
    native.text[length - 3] = '.';
    native.text[length - 2] = '\0';
    return ::stat(native.text, &info) == 0 && S_ISDIR(info.st_mode);
  }
  // The empty text of a path too long for NativePath answers false.
  return length > 0 && ::stat(native.text, &info) == 0;
}

std::uint32_t NativeFileSystem::Attributes(const char* path) {
  struct stat info;
  if (::stat(NativePath(path).text, &info) != 0) return kNoAttributes;
  return S_ISDIR(info.st_mode) ? kFolderAttribute : 0x80;  // 0x80: a normal file
}

}  // namespace zendrix
