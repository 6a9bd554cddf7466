// The release package: SETUP.EXE, made by zendrix-pack from w44k.exe, its sounds and
// release/velmora.inf, installs Velmora unattended, and the installed game starts.

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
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

TEST(VelmoraSetup, InstallsTheGameWhichThenStarts) {
  const char* setup = std::getenv("ZENDRIX_VELMORA_SETUP");
  ASSERT_NE(setup, nullptr);
  const std::string gameFolder = ShellFolder(CSIDL_PROGRAM_FILES) + "\\Velmora";
  const std::string startMenuEntry = ShellFolder(CSIDL_PROGRAMS) + "\\Velmora.lnk";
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
  EXPECT_TRUE(Exists(startMenuEntry));
  EXPECT_FALSE(Exists(WorkFolder()));

  InstallerRun game(gameFolder + "\\w44k.exe", gameFolder);
  EXPECT_NE(game.WaitForWindow(""), nullptr) << "the installed game showed no window";
}

}  // namespace
}  // namespace zendrix::testing
