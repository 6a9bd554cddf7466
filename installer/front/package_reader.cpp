#include "package_reader.h"

#include <cstring>

#include "front_texts.h"
#include "package_header.h"
#include "tail_check.h"
#include "text_scramble.h"
#include "volume_join.h"

namespace zendrix {
namespace {

void CopyHeaderFields(const PackageHeader& header, InstallerState& state) {
  state.WaitForUser = header.waitForUser;
  state.AdminOnly = header.adminOnly;
  state.HideInfoButton = header.hideInfoButton;
  state.MultiVolume = header.multiVolume;
  state.UseAdvpack = header.useAdvpack;
  state.NoteLength = header.noteLength;
  state.MessageLength = header.messageLength;
  state.LicenceLength = header.licenceLength;
  state.TotalSize = header.totalSize;
  state.HasTitle = header.titleLength != 0;
}

// Reads `length` bytes from the current position into `text`, which holds length + 1 bytes,
// and terminates it. False when the package ends first.
bool ReadText(Package& package, char* text, std::uint32_t length) {
  const auto read = package.Read(reinterpret_cast<std::uint8_t*>(text),
                                 static_cast<std::int32_t>(length));
  text[read > 0 ? read : 0] = '\0';
  return static_cast<std::uint32_t>(read) == length;
}

// A scrambled text, read into its own buffer. Its length is checked against the bytes the
// package still holds before anything is allocated, so a forged length cannot ask for gigabytes.
const char* ReadScrambledText(Package& package, std::uint32_t& position, std::uint32_t length,
                              PackageText& storage) {
  if (length > package.Size() - position) return nullptr;
  char* text = storage.Allocate(length);
  if (text == nullptr || !ReadText(package, text, length)) return nullptr;
  UnscrambleText(text, length);
  position += length;
  return text;
}

StartUpResult Corrupt(InstallerUi& ui) {
  ui.ShowError(texts::kCorruptPackage, texts::kError);
  return StartUpResult::kCorrupt;
}

}  // namespace

PackageHeaderRead ReadPackageHeader(Package& package, std::uint32_t offset, PackageHeader& header) {
  std::uint8_t bytes[kPackageHeaderSize];  // compared and decoded only as far as it was read
  const std::int32_t read = package.ReadAt(offset, bytes, kPackageHeaderSize);
  if (read < 3 || std::memcmp(bytes, kPackageMagic, sizeof kPackageMagic) != 0) {
    return PackageHeaderRead::kNone;
  }
  // Past the magic, a header cut short is a damaged package, not a missing one.
  if (read != kPackageHeaderSize) return PackageHeaderRead::kCut;
  DecodePackageHeader(bytes, header);
  return PackageHeaderRead::kRead;
}

bool ReadPackageTexts(Package& package, std::uint32_t offset, const PackageHeader& header,
                      InstallerState& state) {
  std::uint32_t position = offset + kPackageHeaderSize;
  // The title and the INF name are stored plain.
  if (!ReadText(package, state.Title, header.titleLength) ||
      !ReadText(package, state.InfName, header.infNameLength)) {
    return false;
  }
  position += header.titleLength + header.infNameLength;
  state.LicenceNote = ReadScrambledText(package, position, header.noteLength, state.NoteStorage);
  if (state.LicenceNote == nullptr) return false;
  if (header.messageLength > 0) {
    state.Message = ReadScrambledText(package, position, StoredLength(header.messageLength),
                                      state.MessageStorage);
    if (state.Message == nullptr) return false;
  }
  state.LicenceText = nullptr;
  if (header.licenceLength > 0) {
    state.LicenceText = ReadScrambledText(package, position, StoredLength(header.licenceLength),
                                          state.LicenceStorage);
    if (state.LicenceText == nullptr) return false;
  }
  return true;
}

StartUpResult ReadPackage(FileSystem& files, InstallerUi& ui, Package& ownFile,
                          const StartUpInputs& inputs, InstallerState& state) {
  state.Message = texts::kDefaultMessage;
  state.LicenceNote = "";
  PackageHeader header;
  switch (ReadPackageHeader(ownFile, inputs.packageOffset, header)) {
    case PackageHeaderRead::kNone: return StartUpResult::kProceed;
    case PackageHeaderRead::kCut: return Corrupt(ui);
    case PackageHeaderRead::kRead: break;
  }
  CopyHeaderFields(header, state);

  if (header.adminOnly != 0 && !inputs.isAdministrator()) {
    ui.ShowError(texts::kAdministratorOnly, texts::kError);
    return StartUpResult::kStop;
  }
  if (!ReadPackageTexts(ownFile, inputs.packageOffset, header, state)) {
    return Corrupt(ui);
  }
  if (header.multiVolume == 0 && !VerifyPackageTail(ownFile, inputs.packageOffset)) {
    return Corrupt(ui);
  }
  state.ArchiveStart = static_cast<std::int32_t>(inputs.packageOffset + ZipStreamOffset(header));

  if (header.multiVolume == 0) return StartUpResult::kProceed;
  return JoinVolumes(files, ui, inputs.ownPath, state) ? StartUpResult::kProceed
                                                       : StartUpResult::kStop;
}

}  // namespace zendrix
