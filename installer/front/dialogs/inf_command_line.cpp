/*
 * Builds the command line that passes an INF file to the system's INF installer. The line holds
 * the program name, the entry point, the path and, for advpack, the section to run. A line that
 * does not fit is refused whole.
 */
#include "inf_command_line.h"

#include "append_texts.h"

namespace zendrix {

const char* InfInstallerProgram(InfCommand command) {
  return command == InfCommand::kClassicSetupx ? "rundll.exe" : "rundll32.exe";
}

bool FormatInfCommandLine(InfCommand command, bool ntPlatform, const char* infPath,
                          char (&out)[kCommandLineBuffer]) {
  const char* head = " advpack,LaunchINFSection ";
  const char* tail = "";
  switch (command) {
    case InfCommand::kAdvancedInstall:
      tail = ntPlatform ? ",DefaultInstall2.ntx86" : ",DefaultInstall2";
      break;
    case InfCommand::kAdvancedSecondStep:
      tail = ",DefaultInstallX";
      break;
    case InfCommand::kClassicSetupx:
      head = " setupx.dll,InstallHinfSection DefaultInstall 132 ";
      break;
    case InfCommand::kClassicSetupapi:
      head = " setupapi,InstallHinfSection DefaultInstall 132 ";
      break;
  }
  const char* pieces[] = {InfInstallerProgram(command), head, infPath, tail};
  // The line is emptied before and after joining, so a caller gets either the full line or an
  // empty one, whatever the append left.
  out[0] = '\0';
  if (AppendTexts(out, kCommandLineBuffer, pieces, 4)) return true;
  out[0] = '\0';
  return false;
}

}  // namespace zendrix
