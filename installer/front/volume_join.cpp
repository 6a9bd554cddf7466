#include "volume_join.h"

#include <cstring>

#include "front_texts.h"
#include "scoped.h"
#include "volume_name.h"

namespace zendrix {
namespace {

constexpr std::int32_t kCopyBufferSize = 32768;
constexpr unsigned kLastVolumeIndex = 255;  // the volume number is one byte

// Appends the whole of `volume` to `joined`; false when a write falls short. A read that brings
// nothing ends the copy, so a volume that shrinks or fails while it is read cannot hold the loop.
bool AppendVolume(FileSystem& files, FileHandle volume, FileHandle joined, std::uint8_t* buffer,
                  std::uint32_t& joinedSize) {
  for (;;) {
    const std::int32_t read = files.Read(volume, buffer, kCopyBufferSize);
    if (read <= 0) return true;
    if (files.Write(joined, buffer, read) != read) return false;
    joinedSize += static_cast<std::uint32_t>(read);
  }
}

void AskForVolume(InstallerUi& ui, InstallerState& state) {
  char text[64];
  char number[4];
  FormatVolumeNumber(state.VolumeIndex + 1u, 3, number);
  const char* digits = number;
  while (digits[0] == '0' && digits[1] != '\0') ++digits;  // decimal, no leading zeros
  std::strcpy(text, texts::kInsertDisk);
  std::strcat(text, digits);
  std::strcat(text, "..");
  if (!ui.AskForDisk(text, state.Title)) state.ErrorFlag = true;
}

void CopyVolumes(FileSystem& files, InstallerUi& ui, FileHandle joined, InstallerState& state) {
  const ScopedBuffer buffer(kCopyBufferSize);
  if (buffer.Get() == nullptr) {
    state.ErrorFlag = true;
    return;
  }
  std::uint32_t joinedSize = 0;
  while (joinedSize < state.TotalSize && !state.ErrorFlag) {
    if (state.VolumeIndex > 0) SetVolumeNumber(state.VolumePath, state.VolumeIndex);
    ScopedFile volume(files, files.OpenForReading(state.VolumePath));
    if (volume.Get() == nullptr) {
      AskForVolume(ui, state);
      continue;
    }
    if (!AppendVolume(files, volume.Get(), joined, buffer.Get(), joinedSize)) state.ErrorFlag = true;
    if (state.VolumeIndex == kLastVolumeIndex) {
      if (joinedSize < state.TotalSize) state.ErrorFlag = true;  // no volume number left
    } else {
      ++state.VolumeIndex;
    }
  }
}

}  // namespace

bool JoinVolumes(FileSystem& files, InstallerUi& ui, const char* ownPath, InstallerState& state) {
  ForceDirs(files, state.WorkDir);
  const std::size_t workLength = std::strlen(state.WorkDir);
  if (workLength + sizeof kJoinedPackageName > sizeof state.JoinedPackagePath) {
    state.ErrorFlag = true;
  } else {
    std::memcpy(state.JoinedPackagePath, state.WorkDir, workLength);
    std::memcpy(state.JoinedPackagePath + workLength, kJoinedPackageName,
                sizeof kJoinedPackageName);
  }
  state.VolumeIndex = 0;
  std::strncpy(state.VolumePath, ownPath, sizeof state.VolumePath - 1);

  {  // the joined file is closed at the end of this block, before it is read
    const ScopedFile joined(files, state.ErrorFlag ? nullptr
                                                   : files.CreateForWriting(state.JoinedPackagePath));
    if (joined.Get() == nullptr) {
      state.ErrorFlag = true;
    } else {
      CopyVolumes(files, ui, joined.Get(), state);
    }
  }
  if (state.ErrorFlag) {
    ui.ShowError(texts::kJoinFailed, texts::kError);
    return false;
  }
  // The joined file starts with the stub, so the package offset and ArchiveStart hold in it.
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  state.ArchiveHandle = files.OpenForReading(state.JoinedPackagePath);
  if (state.ArchiveHandle == nullptr) {
    state.ErrorFlag = true;
    return false;
  }
  return true;
}

}  // namespace zendrix
