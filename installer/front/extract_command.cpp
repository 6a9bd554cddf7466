#include "extract_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "crc32.h"
#include "extraction_walk.h"
#include "front_texts.h"
#include "installer_state.h"
#include "native_file_system.h"
#include "package_reader.h"
#include "pe_image_size.h"

namespace zendrix {
namespace {

// The stub's paths: "\" separates their parts, which POSIX calls need as "/".
void ToNativePath(const char* path, char* native, std::size_t size) {
  std::size_t i = 0;
  for (; path[i] != '\0' && i + 1 < size; ++i) {
#ifdef _WIN32
    native[i] = path[i];
#else
    native[i] = path[i] == '\\' ? '/' : path[i];
#endif
  }
  native[i] = '\0';
}

// One message: the parts in turn, a path among them shown as this system writes it. Paths keep
// their bytes, as the files on disk have them.
std::string Message(const char* first, const char* path = "", const std::string& last = "") {
  char native[sizeof InstallerState::JoinedPackagePath];
  ToNativePath(path, native, sizeof native);
  return first + std::string(native) + last;
}

// What the installer would have shown, kept to be told in the builder's words afterwards. The
// walk ends at its first failure, so the first message is the one that explains it.
class ConsoleUi final : public InstallerUi {
 public:
  explicit ConsoleUi(const InstallerState& state) : state_(state) {}
  // `text` is one of the installer's texts or a path the walk is about to drop: it is copied.
  void ShowError(const char* text, const char* caption) override {
    if (text_ != nullptr) return;
    errno_ = errno;
    text_ = text;
    caption_ = caption;
    std::strncpy(copy_, text, sizeof copy_ - 1);
  }
  // No disk can be inserted here: the missing volume ends the join.
  bool AskForDisk(const char*, const char*) override {
    std::strcpy(missingVolume_, state_.VolumePath);
    return false;
  }
  void ShowProgress(const char* text) override {
    if (text == texts::kExtractionErrorStatus) {
      emptyWalk_ = true;
    } else {
      const std::size_t prefix = std::strlen(texts::kProgressPrefix);
      if (std::strncmp(text, texts::kProgressPrefix, prefix) == 0) std::strcpy(lastFile_, text + prefix);
    }
  }

  const char* text_ = nullptr;  // compared with the installer's texts, never read
  const char* caption_ = nullptr;
  char copy_[kMaxPathText + 1] = "";
  int errno_ = 0;
  char missingVolume_[sizeof InstallerState::VolumePath] = "";
  char lastFile_[kMaxPathText + 1] = "";
  bool emptyWalk_ = false;  // the walk ended without a single entry written or skipped

 private:
  const InstallerState& state_;
};

// The password from the command line, offered once: asked again, it was the wrong one.
class FixedPassword final : public PasswordPrompt {
 public:
  explicit FixedPassword(const char* password) : password_(password) {}
  int AskPassword(PasswordState& state) override {
    ++asked_;
    if (password_ == nullptr || asked_ > 1) return 0;
    std::strncpy(state.PasswordBuffer, password_, sizeof state.PasswordBuffer - 1);
    state.PasswordLength = static_cast<std::int32_t>(std::strlen(state.PasswordBuffer));
    return kDialogConfirmed;
  }
  bool Given() const { return password_ != nullptr; }
  int Asked() const { return asked_; }

 private:
  const char* password_;
  int asked_ = 0;
};

bool AlwaysAdministrator() { return true; }

bool FileSize(const char* path, off_t& size) {
  char native[sizeof InstallerState::JoinedPackagePath];
  ToNativePath(path, native, sizeof native);
  struct stat info {};
  if (std::strlen(path) >= sizeof native || ::stat(native, &info) != 0) return false;
  size = info.st_size;
  return true;
}

// Why start-up stopped before the walk.
std::string WhyStartUpStopped(StartUpResult result, const ConsoleUi& ui, const InstallerState& state,
                              const char* packagePath) {
  if (result == StartUpResult::kCorrupt) {
    return Message("", packagePath,
                   " is damaged: its header or texts are cut short, or it ends in neither its "
                   "trailer nor a ZIP end record; get a whole copy of it");
  }
  if (ui.missingVolume_[0] != '\0') {
    return Message("the volume ", ui.missingVolume_,
                   " is missing: put every volume of the package (.001, .002, ...) beside the first");
  }
  return Message("cannot write the joined volumes to ", state.JoinedPackagePath,
                 ": the output folder must be writable and have room for the whole package");
}

// Why the walk failed, from the installer's message and what the run saw.
std::string WhyWalkFailed(const ConsoleUi& ui, const FixedPassword& prompt,
                          const InstallerState& state, const char* packagePath) {
  const char* text = ui.text_;
  const char* caption = ui.caption_;
  if (text == nullptr && prompt.Asked() > 0) {
    return prompt.Given()
               ? Message("wrong password: --password does not open the entries of ", packagePath)
               : Message("", packagePath, " is encrypted: give its password with --password");
  }
  if (ui.emptyWalk_ && state.ArchiveStart == 0) {
    return Message("", packagePath, " is no package (nor a ZIP archive): no entry found in it");
  }
  if (ui.emptyWalk_) return Message("the package ", packagePath, " holds no entry");
  if (caption == texts::kCannotOpenFile) {
    return Message("cannot create ", ui.copy_, std::string(": ") + std::strerror(ui.errno_));
  }
  if (caption == texts::kDirectoryError) {
    return Message("cannot create the folder ", ui.copy_,
                   ": its parent must be a writable folder, with no file of that name");
  }
  if (caption == texts::kCannotCloseFile) {
    return Message("cannot write ", ui.copy_, ": closing it failed (is the disk full?)");
  }
  if (text == texts::kExtractionError && state.ErrorFlag) {
    return Message("cannot write the whole of ", ui.lastFile_, " (is the disk full?)");
  }
  if (text == texts::kExtractionError) {
    return Message("an entry is damaged: its data does not decode or its CRC differs (last file "
                   "written: ",
                   ui.lastFile_,
                   prompt.Given() ? "); the password may be wrong, or the package damaged: "
                                    "'zendrix-pack test' names the entry"
                                  : "); get a new copy of the package: 'zendrix-pack test' "
                                    "names the entry");
  }
  if (text == texts::kTruncatedEntry) {
    return Message("", packagePath,
                   " is cut short: an entry ends after the end of the file; get a whole copy");
  }
  if (text == texts::kInvalidFilename) {
    return Message("an entry has a name the installer refuses (absolute, \"..\", a device name, a "
                   "character Windows forbids) or one too long inside the folder ",
                   state.WorkDir);
  }
  if (text == texts::kUnknownMethod) {
    return "an entry is compressed by a method the installer cannot decode (only stored and "
           "deflated)";
  }
  if (text == texts::kZip64Entry) return "an entry is in ZIP64 form, which the installer cannot read";
  if (text == texts::kSizesInDescriptor) {
    return "an entry keeps its sizes only after its data, which the installer cannot read";
  }
  return Message("cannot read ", packagePath);
}

}  // namespace

std::string ExtractPackage(const char* packagePath, const char* folder, const char* password) {
  // The folder routines make no folder of fewer than three characters: work on a full path.
  InstallerState state;
  char current[sizeof state.WorkDir] = "";
  if (folder[0] != '/' && ::getcwd(current, sizeof current) != nullptr) std::strcat(current, "/");
  if (std::strlen(current) + std::strlen(folder) >= sizeof state.WorkDir) {
    return Message("the folder ", folder, " makes paths too long for the installer");
  }
  std::strcpy(state.WorkDir, current);
  std::strcat(state.WorkDir, folder);
  RemoveBackslash(state.WorkDir);

  MakeCrcTable();
  NativeFileSystem files;
  ConsoleUi ui(state);
  off_t size = 0;
  state.ArchiveHandle = files.OpenForReading(packagePath);
  if (state.ArchiveHandle == nullptr || !FileSize(packagePath, size) || size > 0x7FFFFFFF) {
    const int error = errno;
    if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
    return Message("cannot open ", packagePath,
                   size > 0x7FFFFFFF ? ": a package is smaller than 2 GiB"
                                     : std::string(": ") + std::strerror(error));
  }
  FilePackage ownFile(files, state.ArchiveHandle, static_cast<std::uint32_t>(size));
  const StartUpInputs inputs{packagePath, PeImageEnd(ownFile), AlwaysAdministrator};
  std::string why;
  const StartUpResult startUp = ReadPackage(files, ui, ownFile, inputs, state);
  if (startUp == StartUpResult::kProceed) {
    // A split package is read from the joined file, which replaced the handle.
    const char* readPath = state.JoinedPackagePath[0] != '\0' ? state.JoinedPackagePath
                                                              : packagePath;
    off_t readSize = 0;
    if (!FileSize(readPath, readSize) || readSize > 0x7FFFFFFF) readSize = 0;
    FilePackage package(files, state.ArchiveHandle, static_cast<std::uint32_t>(readSize));
    FixedPassword prompt(password);
    ExtractEntries(package, files, ui, prompt, state);
    if (!state.ExtractOk) why = WhyWalkFailed(ui, prompt, state, packagePath);
  } else {
    why = WhyStartUpStopped(startUp, ui, state, packagePath);
  }
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  // The joined volumes are the installer's working copy, not part of what was extracted.
  if (state.JoinedPackagePath[0] != '\0') {
    char joined[sizeof state.JoinedPackagePath];
    ToNativePath(state.JoinedPackagePath, joined, sizeof joined);
    std::remove(joined);
  }
  return why;
}

}  // namespace zendrix
