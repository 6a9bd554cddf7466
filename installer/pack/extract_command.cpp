/*
 * Runs the installer's own start-up and extraction walk on this machine. RunExtractCommand builds
 * an absolute work folder in InstallerState and opens the package. It then hands the package to
 * ReadPackage, which may join a split package and replace the handle. Only when ReadPackage
 * answers kProceed does ExtractEntries write the entries, reading through a FilePackage sized
 * again from whichever file is then open. ConsoleUi turns every dialog into a line on the error
 * output, and FixedPassword supplies the command-line password, so nothing waits for a user.
 */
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
  // Bytes below 0x80 pass unchanged, except that a CR becomes a space so CR LF texts end each line
  // once. Bytes from 0xA0 are Latin-1 and get their two-byte UTF-8 form. Bytes 0x80 to 0x9F, where
  // Windows-1252 departs from Latin-1, print as '?'.
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x80) {
      std::fputc(byte == '\r' ? ' ' : byte, out);
    } else if (byte >= 0xA0) {
      // For example, 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9: the UTF-8 bytes of é.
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
    // Cleared so that a second request, such as after a wrong password, answers 0 instead of
    // confirming the same text again.
    password_ = nullptr;
    return kDialogConfirmed;
  }

 private:
  const char* password_;
};

// The administrator check always passes, so packages marked admin-only extract too.
bool AlwaysAdministrator() { return true; }

int Usage() {
  std::fputs("usage: zendrix-pack extract [-p PASSWORD] PACKAGE FOLDER\n", stderr);
  return 2;
}

}  // namespace

int RunExtractCommand(int argc, char** argv) {
  const char* password = nullptr;
  int first = 1;
  // -p is recognised only as the first argument; what remains must be exactly PACKAGE and FOLDER,
  // otherwise the usage line is printed and the status is 2.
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
  // If getcwd fails, current stays empty and the folder is used as given.
  if (folder[0] != '/' && ::getcwd(current, sizeof current) != nullptr) std::strcat(current, "/");
  if (std::strlen(current) + std::strlen(folder) >= sizeof state.WorkDir) return Usage();
  std::strcpy(state.WorkDir, current);
  std::strcat(state.WorkDir, folder);
  RemoveBackslash(state.WorkDir);

  MakeCrcTable();
  NativeFileSystem files;
  ConsoleUi ui;
  struct stat info {};
  state.ArchiveHandle = files.OpenForReading(packagePath);
  if (state.ArchiveHandle == nullptr || ::stat(packagePath, &info) != 0 ||
      info.st_size > 0x7FFFFFFF) {
    std::fprintf(stderr, "cannot open %s\n", packagePath);
    if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
    return 1;
  }
  FilePackage ownFile(files, state.ArchiveHandle, static_cast<std::uint32_t>(info.st_size));
  const StartUpInputs inputs{packagePath, PeImageEnd(ownFile), AlwaysAdministrator};
  bool extracted = false;
  if (ReadPackage(files, ui, ownFile, inputs, state) == StartUpResult::kProceed) {
    // A split package is read from the joined file, which replaced the handle.
    struct stat joined {};
    const char* readPath = state.JoinedPackagePath[0] != '\0' ? state.JoinedPackagePath
                                                              : packagePath;
    ::stat(readPath, &joined);
    FilePackage package(files, state.ArchiveHandle, static_cast<std::uint32_t>(joined.st_size));
    FixedPassword prompt(password);
    ExtractEntries(package, files, ui, prompt, state);
    extracted = state.ExtractOk;
  }
  // Closed whether or not the walk ran; the exit status is 0 only when the walk set ExtractOk.
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  return extracted ? 0 : 1;
}

}  // namespace zendrix
