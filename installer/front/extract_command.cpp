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

constexpr char kPrefix[] = "zendrix-pack extract: ";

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

// Paths are Windows-1252 where the installer names them; the terminal reads UTF-8.
void PrintWindows1252(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x80) {
      std::fputc(byte, stderr);
    } else if (byte >= 0xA0) {
      std::fputc(0xC0 | byte >> 6, stderr);
      std::fputc(0x80 | (byte & 0x3F), stderr);
    } else {
      std::fputc('?', stderr);
    }
  }
}

// One message line: the parts in turn, a path among them shown as this system writes it.
void Report(const char* first, const char* path = "", const char* last = "") {
  char native[sizeof InstallerState::JoinedPackagePath];
  ToNativePath(path, native, sizeof native);
  std::fputs(kPrefix, stderr);
  std::fputs(first, stderr);
  PrintWindows1252(native);
  std::fputs(last, stderr);
  std::fputc('\n', stderr);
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

int Usage() {
  std::fputs("usage: zendrix-pack extract [-p PASSWORD] PACKAGE FOLDER\n", stderr);
  return 2;
}

// Tells why start-up stopped before the walk.
void ReportStartUp(StartUpResult result, const ConsoleUi& ui, const InstallerState& state,
                   const char* packagePath) {
  if (result == StartUpResult::kCorrupt) {
    Report("", packagePath,
           " is damaged: its header or texts are cut short, or it ends in neither its trailer "
           "nor a ZIP end record; get a whole copy of it");
  } else if (ui.missingVolume_[0] != '\0') {
    Report("the volume ", ui.missingVolume_,
           " is missing: put every volume of the package (.001, .002, ...) beside the first");
  } else {
    Report("cannot write the joined volumes to ", state.JoinedPackagePath,
           ": the output folder must be writable and have room for the whole package");
  }
}

// Tells why the walk failed, from the installer's message and what the run saw.
void ReportWalk(const ConsoleUi& ui, const FixedPassword& prompt, const InstallerState& state,
                const char* packagePath) {
  const char* text = ui.text_;
  const char* caption = ui.caption_;
  if (text == nullptr && prompt.Asked() > 0) {
    if (!prompt.Given()) {
      Report("", packagePath, " is encrypted: give its password with --password");
    } else {
      Report("wrong password: --password does not open the entries of ", packagePath);
    }
  } else if (ui.emptyWalk_ && state.ArchiveStart == 0) {
    Report("", packagePath, " is no package (nor a ZIP archive): no entry found in it");
  } else if (ui.emptyWalk_) {
    Report("the package ", packagePath, " holds no entry");
  } else if (caption == texts::kCannotOpenFile) {
    Report("cannot create ", ui.copy_, (std::string(": ") + std::strerror(ui.errno_)).c_str());
  } else if (caption == texts::kDirectoryError) {
    Report("cannot create the folder ", ui.copy_,
           ": its parent must be a writable folder, with no file of that name");
  } else if (caption == texts::kCannotCloseFile) {
    Report("cannot write ", ui.copy_, ": closing it failed (is the disk full?)");
  } else if (text == texts::kExtractionError && state.ErrorFlag) {
    Report("cannot write the whole of ", ui.lastFile_, " (is the disk full?)");
  } else if (text == texts::kExtractionError) {
    Report("an entry is damaged: its data does not decode or its CRC differs (last file written: ",
           ui.lastFile_,
           prompt.Given() ? "); the password may be wrong, or the package damaged: "
                            "'zendrix-pack test' names the entry"
                          : "); get a new copy of the package: 'zendrix-pack test' names the entry");
  } else if (text == texts::kTruncatedEntry) {
    Report("", packagePath, " is cut short: an entry ends after the end of the file; get a whole copy");
  } else if (text == texts::kInvalidFilename) {
    Report("an entry has a name the installer refuses (absolute, \"..\", a device name, a "
           "character Windows forbids) or one too long inside the folder ", state.WorkDir);
  } else if (text == texts::kUnknownMethod) {
    Report("an entry is compressed by a method the installer cannot decode (only stored and deflated)");
  } else if (text == texts::kZip64Entry) {
    Report("an entry is in ZIP64 form, which the installer cannot read");
  } else if (text == texts::kSizesInDescriptor) {
    Report("an entry keeps its sizes only after its data, which the installer cannot read");
  } else {
    Report("cannot read ", packagePath);
  }
}

}  // namespace

int RunExtractCommand(int argc, char** argv) {
  const char* password = nullptr;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "-p") == 0) {
    password = argv[2];
    first = 3;
  }
  if (argc - first != 2) return Usage();
  const char* packagePath = argv[first];
  const char* folder = argv[first + 1];

  // The folder routines make no folder of fewer than three characters: work on a full path.
  InstallerState state;
  char current[sizeof state.WorkDir] = "";
  if (folder[0] != '/' && ::getcwd(current, sizeof current) != nullptr) std::strcat(current, "/");
  if (std::strlen(current) + std::strlen(folder) >= sizeof state.WorkDir) {
    Report("the folder ", folder, " makes paths too long for the installer");
    return 1;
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
    Report("cannot open ", packagePath,
           size > 0x7FFFFFFF ? ": a package is smaller than 2 GiB"
                             : (std::string(": ") + std::strerror(error)).c_str());
    return 1;
  }
  FilePackage ownFile(files, state.ArchiveHandle, static_cast<std::uint32_t>(size));
  const StartUpInputs inputs{packagePath, PeImageEnd(ownFile), AlwaysAdministrator};
  bool extracted = false;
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
    extracted = state.ExtractOk;
    if (!extracted) ReportWalk(ui, prompt, state, packagePath);
  } else {
    ReportStartUp(startUp, ui, state, packagePath);
  }
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  // The joined volumes are the installer's working copy, not part of what was extracted.
  if (state.JoinedPackagePath[0] != '\0') {
    char joined[sizeof state.JoinedPackagePath];
    ToNativePath(state.JoinedPackagePath, joined, sizeof joined);
    std::remove(joined);
  }
  return extracted ? 0 : 1;
}

}  // namespace zendrix
