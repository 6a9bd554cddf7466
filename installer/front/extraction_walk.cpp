#include "extraction_walk.h"

#include <cstring>

#include "entry_data.h"
#include "entry_name.h"
#include "front_texts.h"
#include "local_header.h"
#include "path_routines.h"
#include "scoped.h"

namespace zendrix {
namespace {

// The fixed name buffer: a longer name is refused whole rather than cut.
constexpr std::uint32_t kNameBufferSize = 258;
// Four CR LF, "  Extraction: " and the path.
constexpr std::size_t kProgressTextSize = 32 + kMaxPathText;

enum class EntryResult {
  kDone,     // written and checked, or a folder made
  kSkipped,  // no password opened it; the walk goes on
  kFailed,   // the run fails; the message has been shown (none when the user cancelled)
};

// Everything one walk shares between its entries.
struct Walk {
  Package& package;
  FileSystem& files;
  InstallerUi& ui;
  PasswordPrompt& prompt;
  InstallerState& state;
  Inflater inflater;
};

EntryResult Fail(Walk& walk, const char* text, const char* caption) {
  walk.ui.ShowError(text, caption);
  return EntryResult::kFailed;
}

// The entry's name, checked and appended to the work folder; false when it is refused.
bool MakeOutputPath(Walk& walk, const LocalHeader& header, PathText& path) {
  char name[kNameBufferSize];
  const std::uint32_t length = header.nameLength;
  if (length == 0 || length > kNameBufferSize) return false;
  if (walk.package.Seek(static_cast<std::int32_t>(header.position + kLocalHeaderSize)) < 0 ||
      walk.package.Read(reinterpret_cast<std::uint8_t*>(name), static_cast<std::int32_t>(length)) !=
          static_cast<std::int32_t>(length)) {
    return false;
  }
  // Held to the stored length, which the made name never exceeds.
  const std::size_t workLength = std::strlen(walk.state.WorkDir);
  if (workLength + 1 + length > kMaxPathText) return false;
  std::memcpy(path.text, walk.state.WorkDir, workLength);
  path.text[workLength] = '\\';
  const std::size_t madeLength = MakeEntryName(name, length, path.text + workLength + 1);
  if (madeLength == 0) return false;
  path.text[workLength + 1 + madeLength] = '\0';
  SlashesToBackslashes(path.text);
  return true;
}

// A file of the same name is not a folder, though a search finds it.
bool FolderExists(Walk& walk, const char* folder) {
  const std::uint32_t attributes = walk.files.Attributes(folder);
  return attributes != kNoAttributes && (attributes & kFolderAttribute) != 0;
}

// Makes `folder` and its parents; false (with the message) when it still does not exist.
bool MakeFolder(Walk& walk, const char* folder) {
  if (FolderExists(walk, folder)) return true;
  ForceDirs(walk.files, folder);
  if (FolderExists(walk, folder)) return true;
  walk.ui.ShowError(folder, texts::kDirectoryError);
  return false;
}

// Writes the entry's data into the open `file`; the message of a failure is shown here.
EntryResult WriteEntryData(Walk& walk, const LocalHeader& header, std::int32_t remaining,
                           ZipKeys* keys, FileHandle file) {
  FileSink sink(walk.files, file);
  std::uint32_t crc = 0xFFFFFFFFu;
  bool shortWrite = false;
  EntryOutput output{sink, crc, shortWrite};
  switch (DecodeEntryData(walk.package, walk.inflater, header.method, remaining, keys, output)) {
    case DecodeResult::kOk: break;
    case DecodeResult::kTruncated: return Fail(walk, texts::kTruncatedEntry, texts::kError);
    case DecodeResult::kCorrupt: return Fail(walk, texts::kExtractionError, texts::kError);
    case DecodeResult::kUnknownMethod: return Fail(walk, texts::kUnknownMethod, texts::kError);
  }
  if (shortWrite) walk.state.ErrorFlag = true;
  if (shortWrite || (crc ^ 0xFFFFFFFFu) != header.crc) {
    return Fail(walk, texts::kExtractionError, texts::kError);
  }
  return EntryResult::kDone;
}

void ShowProgress(Walk& walk, const char* path) {
  char text[kProgressTextSize];
  std::strcpy(text, texts::kProgressPrefix);
  std::strcat(text, path);
  walk.ui.ShowProgress(text);
}

EntryResult ExtractFile(Walk& walk, const LocalHeader& header, PathText& path) {
  std::int32_t remaining = static_cast<std::int32_t>(header.compressedSize);
  ZipKeys keys;
  const bool encrypted = (header.flags & kEncryptedFlag) != 0;
  if (encrypted) {
    if (remaining < kEncryptionHeaderSize) {
      return Fail(walk, texts::kExtractionError, texts::kError);
    }
    walk.package.Seek(static_cast<std::int32_t>(header.DataStart()));
    const EncryptedEntryInfo info{header.flags,
                                  static_cast<std::uint32_t>(header.dosDate) << 16 | header.dosTime,
                                  header.crc};
    switch (UnlockEntry(walk.package, info, remaining, walk.state.Passwords, walk.prompt, keys)) {
      case UnlockResult::kUnlocked: break;
      case UnlockResult::kSkipped: return EntryResult::kSkipped;
      case UnlockResult::kCancelled: return EntryResult::kFailed;
    }
  }

  if (!PathExists(walk.files, path.text) && !MakeFolder(walk, ExtractDir(path.text).text)) {
    return EntryResult::kFailed;
  }
  ScopedFile file(walk.files, walk.files.CreateForWriting(path.text));
  if (file.Get() == nullptr) return Fail(walk, path.text, texts::kCannotOpenFile);
  ShowProgress(walk, path.text);
  if (!walk.state.ExtractedFiles.Add(path.text)) {
    return Fail(walk, texts::kExtractionError, texts::kError);
  }

  // The unlock read the encryption header; a plain entry starts at its data.
  if (!encrypted) walk.package.Seek(static_cast<std::int32_t>(header.DataStart()));
  const EntryResult result = WriteEntryData(walk, header, remaining, encrypted ? &keys : nullptr,
                                            file.Get());
  walk.files.SetLastWriteTime(file.Get(), header.dosDate, header.dosTime);
  if (!file.Close()) walk.ui.ShowError(path.text, texts::kCannotCloseFile);
  return result;
}

EntryResult ExtractEntry(Walk& walk, LocalHeader& header) {
  if (header.compressedSize == kZip64Marker || header.uncompressedSize == kZip64Marker) {
    return Fail(walk, texts::kZip64Entry, texts::kError);
  }
  PathText path;
  if (!MakeOutputPath(walk, header, path)) return Fail(walk, texts::kInvalidFilename, texts::kError);
  if (!HasSizes(walk.package, header)) {
    // An empty entry has a descriptor too, right at its data start; without one the entry's
    // length is unknown, and writing it empty would report a loss as a success.
    return Fail(walk, texts::kSizesInDescriptor, texts::kError);
  }
  const std::uint64_t dataEnd =
      static_cast<std::uint64_t>(header.DataStart()) + header.compressedSize;
  if (dataEnd > walk.package.Size() || dataEnd > 0x7FFFFFFFu) {
    return Fail(walk, texts::kTruncatedEntry, texts::kError);
  }

  const std::size_t length = std::strlen(path.text);
  if (path.text[length - 1] == '\\') {
    return MakeFolder(walk, path.text) ? EntryResult::kDone : EntryResult::kFailed;
  }
  return ExtractFile(walk, header, path);
}

}  // namespace

void ExtractEntries(Package& package, FileSystem& files, InstallerUi& ui, PasswordPrompt& prompt,
                    InstallerState& state) {
  state.ExtractedFiles.Clear();
  state.ExtractOk = false;
  if (package.Seek(state.ArchiveStart) == -1) {
    ui.ShowError(texts::kReadError, texts::kError);
    return;
  }
  Walk walk{package, files, ui, prompt, state, {}};
  bool skipped = false;
  bool extracted = false;
  // The first failure ends the walk.
  const auto extract = [&](LocalHeader& header) {
    const EntryResult result = ExtractEntry(walk, header);
    if (result == EntryResult::kSkipped) skipped = true;
    if (result == EntryResult::kDone) extracted = true;
    return result != EntryResult::kFailed;
  };
  switch (WalkEntries(package, static_cast<std::uint32_t>(state.ArchiveStart), extract)) {
    case WalkEnd::kEnd: break;
    case WalkEnd::kStopped: return;
    case WalkEnd::kTruncated: ui.ShowError(texts::kTruncatedEntry, texts::kError); return;
  }
  if (skipped || !extracted) {
    // An entry that no password opened is missing from the installation; a package in which no
    // entry was found installs nothing.
    ui.ShowError(texts::kExtractionError, texts::kError);
    ui.ShowProgress(texts::kExtractionErrorStatus);
    return;
  }
  state.ExtractOk = true;
}

}  // namespace zendrix
