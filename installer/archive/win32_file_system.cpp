/*
 * Implements NativeFileSystem on the Win32 ANSI API. FileHandle carries the HANDLE, except that
 * INVALID_HANDLE_VALUE becomes nullptr. Failures come back as nullptr, 0, -1 or false depending on
 * the method, so callers check one value per call. Reads, writes and seeks use signed 32-bit
 * counts and offsets.
 */
#include "native_file_system.h"

#include <windows.h>

namespace zendrix {
namespace {

// INVALID_HANDLE_VALUE is not null, so it is mapped to nullptr, the only failure value callers
// check.
FileHandle ToHandle(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

}  // namespace

FileHandle NativeFileSystem::OpenForReading(const char* path) {
  // OPEN_EXISTING fails on a missing file, and FILE_SHARE_READ still lets other readers open it.
  return ToHandle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

FileHandle NativeFileSystem::CreateForWriting(const char* path) {
  // CREATE_ALWAYS truncates an existing file to zero length.
  return ToHandle(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::int32_t NativeFileSystem::Read(FileHandle file, std::uint8_t* buffer, std::int32_t count) {
  DWORD read = 0;
  // A count of zero or less returns 0 without calling ReadFile. A failed read also returns 0, and
  // so does end of file.
  if (count <= 0 || !ReadFile(file, buffer, static_cast<DWORD>(count), &read, nullptr)) return 0;
  return static_cast<std::int32_t>(read);
}

std::int32_t NativeFileSystem::Seek(FileHandle file, std::int32_t offset) {
  // The offset is measured from the start. With no high part, offsets are limited to the signed
  // 32-bit range.
  const DWORD pos = SetFilePointer(file, offset, nullptr, FILE_BEGIN);
  return pos == INVALID_SET_FILE_POINTER ? -1 : static_cast<std::int32_t>(pos);
}

std::int32_t NativeFileSystem::Write(FileHandle file, const std::uint8_t* data,
                                    std::int32_t count) {
  DWORD written = 0;
  if (count <= 0 || !WriteFile(file, data, static_cast<DWORD>(count), &written, nullptr)) return 0;
  return static_cast<std::int32_t>(written);
}

void NativeFileSystem::SetLastWriteTime(FileHandle file, std::uint16_t dosDate,
                                       std::uint16_t dosTime) {
  FILETIME local;
  FILETIME utc;
  // DOS date and time are local time, while SetFileTime takes UTC, hence the conversion. Only the
  // last-write time is set.
  DosDateTimeToFileTime(dosDate, dosTime, &local);
  LocalFileTimeToFileTime(&local, &utc);
  SetFileTime(file, nullptr, nullptr, &utc);
}

bool NativeFileSystem::Close(FileHandle file) { return CloseHandle(file) != FALSE; }

bool NativeFileSystem::CreateFolder(const char* path) {
  return CreateDirectoryA(path, nullptr) != FALSE;
}

bool NativeFileSystem::FindsEntry(const char* pattern) {
  WIN32_FIND_DATAA found;
  // Accepts a wildcard pattern as well as a plain path. The search handle is closed at once, since
  // only success matters.
  const HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

std::uint32_t NativeFileSystem::Attributes(const char* path) {
  // Returns INVALID_FILE_ATTRIBUTES when the path cannot be queried.
  return GetFileAttributesA(path);
}

}  // namespace zendrix
