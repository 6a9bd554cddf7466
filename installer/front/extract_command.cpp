#include "extract_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "crc32.h"
#include "extraction_walk.h"
#include "installer_state.h"
#include "native_file_system.h"
#include "package_reader.h"
#include "pe_image_size.h"

namespace zendrix {
namespace {

// The installer's texts are Windows-1252; the terminal reads UTF-8. Every text shown here is
// Latin-1 beyond ASCII.
void PrintWindows1252(const char* text, std::FILE* out) {
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x80) {
      std::fputc(byte == '\r' ? ' ' : byte, out);
    } else if (byte >= 0xA0) {
      std::fputc(0xC0 | byte >> 6, out);
      std::fputc(0x80 | (byte & 0x3F), out);
    } else {
      std::fputc('?', out);
    }
  }
}

class ConsoleUi final : public InstallerUi {
 public:
  void ShowError(const char* text, const char* caption) override {
    PrintWindows1252(caption, stderr);
    std::fputs(": ", stderr);
    PrintWindows1252(text, stderr);
    std::fputc('\n', stderr);
  }
  // No disk can be inserted here: the missing volume ends the join.
  bool AskForDisk(const char* text, const char* caption) override {
    ShowError(text, caption);
    return false;
  }
  void ShowProgress(const char*) override {}
};

// The password from the command line, offered once.
class FixedPassword final : public PasswordPrompt {
 public:
  explicit FixedPassword(const char* password) : password_(password) {}
  int AskPassword(PasswordState& state) override {
    if (password_ == nullptr) return 0;
    std::strncpy(state.PasswordBuffer, password_, sizeof state.PasswordBuffer - 1);
    state.PasswordLength = static_cast<std::int32_t>(std::strlen(state.PasswordBuffer));
    password_ = nullptr;
    return kDialogConfirmed;
  }

 private:
  const char* password_;
};

bool AlwaysAdministrator() { return true; }

// Size of a file named the stub's way: the joined package's name ends in "\Zendrix.pkg", which
// the POSIX file access reads as a folder separator, so stat must see it so too.
bool FileSize(const char* path, off_t& size) {
  char native[sizeof InstallerState::JoinedPackagePath];
  std::size_t i = 0;
  for (; path[i] != '\0' && i + 1 < sizeof native; ++i) native[i] = path[i] == '\\' ? '/' : path[i];
  native[i] = '\0';
  struct stat info {};
  if (path[i] != '\0' || ::stat(native, &info) != 0) return false;
  size = info.st_size;
  return true;
}

int Usage() {
  std::fputs("usage: zendrix-pack extract [-p PASSWORD] PACKAGE FOLDER\n", stderr);
  return 2;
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
  if (std::strlen(current) + std::strlen(folder) >= sizeof state.WorkDir) return Usage();
  std::strcpy(state.WorkDir, current);
  std::strcat(state.WorkDir, folder);
  RemoveBackslash(state.WorkDir);

  MakeCrcTable();
  NativeFileSystem files;
  ConsoleUi ui;
  off_t size = 0;
  state.ArchiveHandle = files.OpenForReading(packagePath);
  if (state.ArchiveHandle == nullptr || !FileSize(packagePath, size) || size > 0x7FFFFFFF) {
    std::fprintf(stderr, "cannot open %s\n", packagePath);
    if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
    return 1;
  }
  FilePackage ownFile(files, state.ArchiveHandle, static_cast<std::uint32_t>(size));
  const StartUpInputs inputs{packagePath, PeImageEnd(ownFile), AlwaysAdministrator};
  bool extracted = false;
  if (ReadPackage(files, ui, ownFile, inputs, state) == StartUpResult::kProceed) {
    // A split package is read from the joined file, which replaced the handle.
    const char* readPath = state.JoinedPackagePath[0] != '\0' ? state.JoinedPackagePath
                                                              : packagePath;
    off_t readSize = 0;
    if (!FileSize(readPath, readSize) || readSize > 0x7FFFFFFF) readSize = 0;
    FilePackage package(files, state.ArchiveHandle, static_cast<std::uint32_t>(readSize));
    FixedPassword prompt(password);
    ExtractEntries(package, files, ui, prompt, state);
    extracted = state.ExtractOk;
  }
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  return extracted ? 0 : 1;
}

}  // namespace zendrix
