// The installer's one program-wide record: filled by start-up, read and changed by the dialogs,
// the extraction and the clean-up. Portable, so that the builder's extract command and the host
// tests run the same walk over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "extracted_files.h"
#include "file_system.h"
#include "path_routines.h"
#include "unlock_entry.h"

namespace zendrix {

inline constexpr std::size_t kPathBuffer = kMaxPathText + 1;  // 260 characters and the zero
inline constexpr std::size_t kSystemDirBuffer = 128;
inline constexpr std::size_t kCurrentDirBuffer = 256;
inline constexpr std::size_t kInfoNoticeLength = 62;

// A text read from the package: zero-terminated, owned, released with the state.
class PackageText {
 public:
  PackageText() = default;
  PackageText(const PackageText&) = delete;
  PackageText& operator=(const PackageText&) = delete;
  ~PackageText() { std::free(bytes_); }

  // A zeroed buffer of length + 1 bytes replacing the previous one; null when memory runs out.
  char* Allocate(std::size_t length) {
    std::free(bytes_);
    bytes_ = static_cast<char*>(std::calloc(length + 1, 1));
    return bytes_;
  }
  // The buffer, null while none was ever allocated.
  const char* Text() const { return bytes_; }

 private:
  char* bytes_ = nullptr;
};

struct InstallerState {
  // Password, PasswordBuffer (cleared at the end of start-up) and PasswordLength.
  PasswordState Passwords;
  char SystemDir[kSystemDirBuffer] = {};
  char SavedCurrentDir[kCurrentDirBuffer] = {};
  // Every file the extraction created, in creation order, however many there are.
  ExtractedFileList ExtractedFiles;

  bool ExtractOk = false;
  bool InstallStarted = false;
  bool HasTitle = false;
  bool ErrorFlag = false;  // a volume join failed, or a write put fewer bytes on disk than asked

  // Header fields.
  std::uint8_t WaitForUser = 0;
  std::uint8_t AdminOnly = 0;
  std::uint8_t HideInfoButton = 0;
  std::uint8_t MultiVolume = 0;
  std::uint8_t UseAdvpack = 0;
  std::uint8_t NoteLength = 0;
  std::int32_t MessageLength = 0;
  std::int32_t LicenceLength = 0;
  std::uint32_t TotalSize = 0;

  // Unscrambled, zero-terminated texts, set by start-up. Message points to the built-in default
  // when the package stores none; LicenceText is null when there is no licence; LicenceNote is
  // empty when there is no note. (All zero until then, so the state costs no file space.)
  const char* Message = nullptr;
  const char* LicenceText = nullptr;
  const char* LicenceNote = nullptr;
  char InfoNotice[kInfoNoticeLength + 1] = {};
  PackageText MessageStorage;
  PackageText LicenceStorage;
  PackageText NoteStorage;

  char WorkDir[kPathBuffer] = {};
  char InfName[kPathBuffer] = {};
  char Title[kPathBuffer] = {};

  std::int32_t ArchiveStart = 0;
  char VolumePath[kPathBuffer] = {};
  std::uint8_t VolumeIndex = 0;
  char JoinedPackagePath[kPathBuffer] = {};  // empty unless the package has several volumes
  FileHandle ArchiveHandle = nullptr;        // the package, open from start-up to exit
};

// The one instance, alive for the whole run.
InstallerState& State();

}  // namespace zendrix
