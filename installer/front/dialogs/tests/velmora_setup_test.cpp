// Packages made by zendrix-pack. The release package: SETUP.EXE, made from w44k.exe, its sounds
// and release/velmora.inf, installs Velmora unattended, and the installed game starts; signed,
// it installs the same way. The uninstall command it enters in the system's list of installed
// programs removes the game and keeps its high scores. The INFs 'zendrix-pack inf' writes
// install and uninstall through either entry point.

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "installer_driver.h"
#include "scenario_support.h"

namespace zendrix::testing {
namespace {

std::string ShellFolder(int id) {
  char path[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

struct ShellLinkTarget {
  std::string program;  // "" when the link cannot be read
  std::string folder;   // where the program starts; "" when the link names none
};

ShellLinkTarget ReadShellLink(const std::string& link) {
  ShellLinkTarget target;
  CoInitialize(nullptr);
  IShellLinkA* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t widePath[MAX_PATH];
      MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, widePath, MAX_PATH);
      char program[MAX_PATH] = "";
      char folder[MAX_PATH] = "";
      if (SUCCEEDED(file->Load(widePath, STGM_READ)) &&
          SUCCEEDED(shellLink->GetPath(program, MAX_PATH, nullptr, 0)) &&
          SUCCEEDED(shellLink->GetWorkingDirectory(folder, MAX_PATH))) {
        target = {program, folder};
      }
      file->Release();
    }
    shellLink->Release();
  }
  CoUninitialize();
  return target;
}

constexpr char kUninstallKeys[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const std::string kVelmoraKey = std::string(kUninstallKeys) + "Velmora";

// A value of a key of the machine's registry; "" when it is missing.
std::string MachineValue(const std::string& key, const char* value) {
  char data[MAX_PATH * 2] = "";
  DWORD size = sizeof data - 1;
  const LONG result = RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr,
                                   data, &size);
  return result == ERROR_SUCCESS ? std::string(data) : "";
}

bool MachineKeyExists(const std::string& key) {
  HKEY handle;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(handle);
  return true;
}

// Runs an uninstall command as the list of installed programs does: the whole command line, its
// first word the program, from the system folder. True once it has ended within the time limit.
bool RunUninstallCommand(std::string commandLine) {
  char systemFolder[MAX_PATH] = "";
  GetSystemDirectoryA(systemFolder, sizeof systemFolder);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      systemFolder, &startup, &process)) {
    return false;
  }
  const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended;
}

std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> entries;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::string entry = found.cFileName;
    if (entry != "." && entry != "..") entries.insert(entry);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return entries;
}

const std::string& GameFolder() {
  static const std::string folder = ShellFolder(CSIDL_PROGRAM_FILES) + "\\Velmora";
  return folder;
}

const std::string& StartMenuEntry() {
  static const std::string entry = ShellFolder(CSIDL_COMMON_PROGRAMS) + "\\Velmora.lnk";
  return entry;
}

void InstallAndStart(const char* setup) {
  const std::string& gameFolder = GameFolder();
  const std::string& startMenuEntry = StartMenuEntry();
  RemoveTree(gameFolder);
  DeleteFileA(startMenuEntry.c_str());
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVelmoraKey.c_str());

  {
    InstallerRun run(setup);
    ASSERT_TRUE(run.WaitForExit()) << run.Describe();
    EXPECT_EQ(run.ExitCode(), 0u);
  }
  EXPECT_TRUE(Exists(gameFolder + "\\w44k.exe"));
  for (int n = 1; n <= 7; ++n) {
    EXPECT_TRUE(Exists(gameFolder + "\\sounds\\sound" + std::to_string(n) + ".wav")) << n;
  }
  // The game keeps its high scores in the current folder: the entry starts it in its own folder
  // where the system's INF installer writes working folders (Wine's setupapi writes none).
  const ShellLinkTarget entry = ReadShellLink(startMenuEntry);
  EXPECT_EQ(entry.program, gameFolder + "\\w44k.exe");
  if (!entry.folder.empty()) {
    EXPECT_EQ(entry.folder, gameFolder);
  }
  EXPECT_FALSE(Exists(WorkFolder()));
  EXPECT_EQ(MachineValue(kVelmoraKey, "DisplayName"), "Velmora");

  InstallerRun game(gameFolder + "\\w44k.exe", gameFolder);
  EXPECT_NE(game.WaitForWindow(""), nullptr) << "the installed game showed no window";
}

// Runs the uninstall command of the game's entry in the list of installed programs.
void UninstallAsTheSystemDoes() {
  const std::string command = MachineValue(kVelmoraKey, "UninstallString");
  ASSERT_EQ(command, "rundll32.exe setupapi,InstallHinfSection DefaultUninstall 132 " +
                         GameFolder() + "\\velmora.inf");
  ASSERT_TRUE(RunUninstallCommand(command)) << command;

  EXPECT_FALSE(Exists(GameFolder() + "\\w44k.exe"));
  EXPECT_FALSE(Exists(GameFolder() + "\\velmora.inf"));
  EXPECT_FALSE(Exists(GameFolder() + "\\sounds"));
  EXPECT_FALSE(Exists(StartMenuEntry()));
  EXPECT_FALSE(MachineKeyExists(kVelmoraKey));
}

TEST(VelmoraSetup, InstallsStartsAndUninstallsKeepingTheHighScores) {
  InstallAndStart(ZENDRIX_VELMORA_SETUP);
  // The high scores, as the game keeps them in its folder, outlive the uninstall and so keep
  // the game folder.
  const std::string scores = GameFolder() + "\\P1.dat";
  const Bytes planted(11 * 39, 'S');
  WriteFileBytes(scores, planted);
  UninstallAsTheSystemDoes();
  EXPECT_EQ(FolderEntries(GameFolder()), std::set<std::string>{"P1.dat"});
  EXPECT_EQ(ReadFileBytes(scores), planted);
}

TEST(VelmoraSetup, SignedInstallsStartsAndUninstallsWholly) {
  InstallAndStart(ZENDRIX_VELMORA_SIGNED_SETUP);
  // The game made an empty P1.dat in its folder when it started. Without high scores the
  // uninstall leaves no game folder.
  ASSERT_EQ(FolderEntries(GameFolder()).count("P1.dat"), 1u);
  DeleteFileA((GameFolder() + "\\P1.dat").c_str());
  UninstallAsTheSystemDoes();
  EXPECT_FALSE(Exists(GameFolder()));
}

TEST(VelmoraSetup, SignedAndCutShortShowsTheCorruptionMessage) {
  // A download cut short inside the certificate table: the table no longer ends the file where
  // its entry says, so the tail is judged as in an unsigned file.
  std::ifstream in(ZENDRIX_VELMORA_SIGNED_SETUP, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 100u);
  bytes.resize(bytes.size() - 100);
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  const std::string cut = std::string(temp) + "SIGNED-CUT.EXE";
  std::ofstream(cut, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  InstallerRun run(cut);
  const HWND error = run.WaitForWindow("Erreur");
  ASSERT_NE(error, nullptr) << run.Describe();
  EXPECT_EQ(MessageBoxText(error),
            "Le fichier est corrompu. Veuillez obtenir une nouvelle copie de ce fichier.");
  ASSERT_TRUE(PressButton(error, IDOK));
  EXPECT_TRUE(run.WaitForExit()) << run.Describe();
  EXPECT_EQ(run.ExitCode(), 0u);
  EXPECT_FALSE(Exists(WorkFolder()));
  DeleteFileA(cut.c_str());
}

class TemplateSetup : public ::testing::TestWithParam<const char*> {};

// The package installs unattended: the files in Program Files, a Start-menu entry for the
// program and an entry in the list of installed programs; its uninstall command, run as that
// list runs it, takes every one of them away, the folder and the INF's kept copy too.
TEST_P(TemplateSetup, InstallsThenItsUninstallCommandRemovesEverything) {
  const std::string entryPoint = GetParam();
  const std::string name = "Zendrix Demo " + entryPoint;
  const std::string folder = ShellFolder(CSIDL_PROGRAM_FILES) + "\\" + name;
  const std::string startMenuEntry = ShellFolder(CSIDL_COMMON_PROGRAMS) + "\\" + name + ".lnk";
  const std::string infCopy = ShellFolder(CSIDL_WINDOWS) + "\\inf\\" + name + "-uninstall.inf";
  const std::string key = std::string(kUninstallKeys) + name;
  RemoveTree(folder);
  DeleteFileA(startMenuEntry.c_str());
  DeleteFileA(infCopy.c_str());
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());

  {
    InstallerRun run(std::string(ZENDRIX_TEMPLATE_SETUPS) + "\\TEMPLATE-" + entryPoint + ".EXE");
    ASSERT_TRUE(run.WaitForExit()) << run.Describe();
    EXPECT_EQ(run.ExitCode(), 0u);
  }
  EXPECT_TRUE(Exists(folder + "\\zendrix_sleeper.exe"));
  EXPECT_TRUE(Exists(folder + "\\sound1.wav"));
  EXPECT_EQ(ReadShellLink(startMenuEntry).program, folder + "\\zendrix_sleeper.exe");
  EXPECT_EQ(MachineValue(key, "DisplayName"), name);
  EXPECT_FALSE(Exists(WorkFolder()));

  const std::string uninstall = MachineValue(key, "UninstallString");
  ASSERT_NE(uninstall, "");
  ASSERT_TRUE(RunUninstallCommand(uninstall)) << uninstall;
  EXPECT_FALSE(Exists(folder)) << "the program folder stayed";
  EXPECT_FALSE(Exists(startMenuEntry)) << "the Start-menu entry stayed";
  EXPECT_FALSE(Exists(infCopy)) << "the INF's copy stayed";
  EXPECT_FALSE(MachineKeyExists(key)) << "the entry in the list of installed programs stayed";
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, TemplateSetup, ::testing::Values("classic", "advpack"),
                         [](const auto& naming) { return std::string(naming.param); });

}  // namespace
}  // namespace zendrix::testing
