#pragma once

// The command lines that hand the extracted INF file to the system's INF installer, and the
// program each one names.

#include <cstddef>

namespace zendrix {

enum class InfCommand {
  kAdvancedInstall,      // advpack, section DefaultInstall2 (".ntx86" on NT-family systems)
  kAdvancedSecondStep,   // advpack, section DefaultInstallX
  kClassicSetupx,        // setupx.dll through rundll.exe, section DefaultInstall
  kClassicSetupapi,      // setupapi through rundll32.exe, section DefaultInstall
};

inline constexpr std::size_t kCommandLineBuffer = 512;

// Writes the command line for the INF file at infPath (never quoted: the work folder holds no
// space) into out. False, with out emptied, when it does not fit.
bool FormatInfCommandLine(InfCommand command, bool ntPlatform, const char* infPath,
                          char (&out)[kCommandLineBuffer]);

// "rundll.exe" for setupx.dll, "rundll32.exe" otherwise: the program the command line starts with.
const char* InfInstallerProgram(InfCommand command);

}  // namespace zendrix
