// Packages made by zendrix-pack. The release package: SETUP.EXE, made from w44k.exe, its sounds
// and release/velmora.inf, installs Velmora unattended, and the installed game starts; signed,
// it installs the same way. The INFs 'zendrix-pack inf' writes install and uninstall through
// either entry point.

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <fstream>
#include <iterator>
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

void InstallAndStart(const char* setup) {
  const std::string gameFolder = ShellFolder(CSIDL_PROGRAM_FILES) + "\\Velmora";
  const std::string startMenuEntry = ShellFolder(CSIDL_COMMON_PROGRAMS) + "\\Velmora.lnk";
  RemoveTree(gameFolder);
  DeleteFileA(startMenuEntry.c_str());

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

  InstallerRun game(gameFolder + "\\w44k.exe", gameFolder);
  EXPECT_NE(game.WaitForWindow(""), nullptr) << "the installed game showed no window";
}

TEST(VelmoraSetup, InstallsTheGameWhichThenStarts) { InstallAndStart(ZENDRIX_VELMORA_SETUP); }

TEST(VelmoraSetup, SignedInstallsTheGameWhichThenStarts) {
  InstallAndStart(ZENDRIX_VELMORA_SIGNED_SETUP);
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

constexpr char kUninstallKeys[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::string MachineValue(const std::string& key, const char* value) {  // "" when missing
  char data[512] = "";
  DWORD size = sizeof data - 1;
  const LONG result = RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr,
                                   data, &size);
  return result == ERROR_SUCCESS ? std::string(data) : "";
}

bool MachineKeyExists(const std::string& key) {
  HKEY handle;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

// Runs a command line as the list of installed programs runs an uninstall command; true once
// it has ended within the time limit.
bool RunCommandLine(std::string commandLine) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended;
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
  const std::string key = kUninstallKeys + name;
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
  ASSERT_TRUE(RunCommandLine(uninstall)) << uninstall;
  EXPECT_FALSE(Exists(folder)) << "the program folder stayed";
  EXPECT_FALSE(Exists(startMenuEntry)) << "the Start-menu entry stayed";
  EXPECT_FALSE(Exists(infCopy)) << "the INF's copy stayed";
  EXPECT_FALSE(MachineKeyExists(key)) << "the entry in the list of installed programs stayed";
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, TemplateSetup, ::testing::Values("classic", "advpack"),
                         [](const auto& naming) { return std::string(naming.param); });

}  // namespace
}  // namespace zendrix::testing
