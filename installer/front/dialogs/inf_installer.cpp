#include "inf_installer.h"

#include <windows.h>

#include <cstdlib>

#include "append_texts.h"
#include "dll_search.h"
#include "inf_command_line.h"
#include "installer_state.h"
#include "front_texts.h"
#include "native_file_system.h"
#include "nt_platform.h"
#include "path_routines.h"

namespace zendrix {
namespace {

// The installer runs with the work folder as its current folder; failing to switch folders
// would leave the program somewhere unknown, so it stops with the system's error code.
void ChangeFolderOrStop(const char* folder) {
  if (SetCurrentDirectoryA(folder)) return;
  const DWORD code = GetLastError();
  char number[12];
  char report[64] = "";
  const char* pieces[] = {texts::kFatalError, _ultoa(code, number, 10)};
  AppendTexts(report, sizeof report, pieces, 2);
  MessageBoxA(nullptr, report, texts::kError, MB_OK | MB_ICONERROR);
  ExitProcess(code);
}

bool SystemHasSetupx() {
  char path[kPathBuffer] = "";
  const char* pieces[] = {State().SystemDir, "\\SetupX.dll"};
  if (!AppendTexts(path, sizeof path, pieces, 2)) return false;
  NativeFileSystem files;
  return PathExists(files, path);
}

// The program is named by its full path in the system's own folders, so that a rundll32.exe
// planted beside the package or in the work folder is never the one that runs. The command
// line still starts with the bare program name, as the INF installers expect.
bool InstallerProgramPath(InfCommand command, char (&path)[kPathBuffer]) {
  char folder[kPathBuffer] = "";
  const UINT length = command == InfCommand::kClassicSetupx
                          ? GetWindowsDirectoryA(folder, sizeof folder)
                          : GetSystemDirectoryA(folder, sizeof folder);
  if (length == 0 || length >= sizeof folder) return false;
  const char* pieces[] = {folder, "\\", InfInstallerProgram(command)};
  path[0] = '\0';
  return AppendTexts(path, sizeof path, pieces, 3);
}

// Starts one installer step; answers its process handle, or null when it did not start.
HANDLE StartInstaller(InfCommand command, DWORD priority) {
  char program[kPathBuffer];
  char infPath[kPathBuffer] = "";
  char commandLine[kCommandLineBuffer];
  const InstallerState& state = State();
  const char* pieces[] = {state.WorkDir, "\\", state.InfName};
  if (!InstallerProgramPath(command, program) ||
      !AppendTexts(infPath, sizeof infPath, pieces, 3) ||
      !FormatInfCommandLine(command, IsNtPlatform(), infPath, commandLine)) {
    return nullptr;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process = {};
  DllSearchAroundChild(true);
  const BOOL started = CreateProcessA(program, commandLine, nullptr, nullptr, FALSE,
                                     CREATE_NEW_CONSOLE | priority, nullptr, nullptr, &startup,
                                     &process);
  DllSearchAroundChild(false);
  if (!started) return nullptr;
  CloseHandle(process.hThread);
  return process.hProcess;
}

// Keeps every window of the program responsive while the installer runs, sleeping until either
// a message arrives or the process ends. WM_QUIT ends the program at once.
void WaitDispatchingMessages(HANDLE process) {
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) ExitProcess(static_cast<UINT>(message.wParam));
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0 + 1) {
      return;
    }
  }
}

}  // namespace

void RunInfInstaller() {
  const InstallerState& state = State();
  const InfCommand first = state.UseAdvpack != 0 ? InfCommand::kAdvancedInstall
                           : SystemHasSetupx()   ? InfCommand::kClassicSetupx
                                                 : InfCommand::kClassicSetupapi;
  ChangeFolderOrStop(state.WorkDir);
  if (const HANDLE process = StartInstaller(first, NORMAL_PRIORITY_CLASS)) {
    WaitDispatchingMessages(process);
    CloseHandle(process);
  } else {
    MessageBoxA(nullptr, texts::kInstallerNotStarted, texts::kError, MB_OK | MB_ICONERROR);
  }
  // The second step runs even when the first did not start; its own failure shows nothing.
  if (state.UseAdvpack != 0) {
    if (const HANDLE process = StartInstaller(InfCommand::kAdvancedSecondStep, HIGH_PRIORITY_CLASS)) {
      WaitForSingleObject(process, INFINITE);
      CloseHandle(process);
    }
  }
  ChangeFolderOrStop(state.SavedCurrentDir);
}

}  // namespace zendrix
