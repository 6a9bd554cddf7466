#include "inf_command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace zendrix {
namespace {

struct CommandLineCase {
  InfCommand command;
  bool ntPlatform;
  const char* expected;
};

// Every command line the installer can hand over, for the INF file of a typical work folder.
TEST(InfCommandLine, NamesTheEntryPointTheSectionAndTheUnquotedInfPath) {
  const char* infPath = "C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF";
  const CommandLineCase cases[] = {
      {InfCommand::kAdvancedInstall, true,
       "rundll32.exe advpack,LaunchINFSection C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF,"
       "DefaultInstall2.ntx86"},
      {InfCommand::kAdvancedInstall, false,
       "rundll32.exe advpack,LaunchINFSection C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF,DefaultInstall2"},
      {InfCommand::kAdvancedSecondStep, true,
       "rundll32.exe advpack,LaunchINFSection C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF,DefaultInstallX"},
      {InfCommand::kClassicSetupx, false,
       "rundll.exe setupx.dll,InstallHinfSection DefaultInstall 132 "
       "C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF"},
      {InfCommand::kClassicSetupapi, true,
       "rundll32.exe setupapi,InstallHinfSection DefaultInstall 132 "
       "C:\\TEMP\\$Zendrix.Tmp\\SETUP.INF"},
  };
  for (const CommandLineCase& c : cases) {
    char line[kCommandLineBuffer] = "left over";
    ASSERT_TRUE(FormatInfCommandLine(c.command, c.ntPlatform, infPath, line)) << c.expected;
    EXPECT_EQ(std::string(line), c.expected);
    EXPECT_EQ(std::string(line).rfind(InfInstallerProgram(c.command), 0), 0u) << line;
  }
}

// The longest INF path the work folder allows fits; anything that would not fit the buffer is
// refused whole instead of being handed over cut short.
TEST(InfCommandLine, RefusesWhatDoesNotFitAndLeavesNothingBehind) {
  const std::size_t around = sizeof "rundll32.exe advpack,LaunchINFSection " - 1 +
                             sizeof ",DefaultInstall2.ntx86" - 1;
  char line[kCommandLineBuffer];
  const std::string longest(260, 'a');
  ASSERT_TRUE(FormatInfCommandLine(InfCommand::kAdvancedInstall, true, longest.c_str(), line));
  EXPECT_EQ(std::string(line).size(), around + 260);

  const std::string justFits(kCommandLineBuffer - 1 - around, 'c');
  EXPECT_TRUE(FormatInfCommandLine(InfCommand::kAdvancedInstall, true, justFits.c_str(), line));
  EXPECT_EQ(std::string(line).size(), kCommandLineBuffer - 1);
  const std::string oneTooMany = justFits + "c";
  EXPECT_FALSE(FormatInfCommandLine(InfCommand::kAdvancedInstall, true, oneTooMany.c_str(), line));
  EXPECT_EQ(line[0], '\0');
}

}  // namespace
}  // namespace zendrix
