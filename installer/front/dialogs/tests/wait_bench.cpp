// Processor time the installer uses while its INF installer runs for five seconds, beside the
// same wait done by polling the child's exit code, as a message loop without a blocking wait
// would.
//
// usage: zendrix_wait_bench STUB SLEEPER   (Windows paths; SLEEPER sleeps for its argument in ms)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "installer_driver.h"
#include "scenario_support.h"

namespace {

constexpr int kChildMilliseconds = 5000;

double ProcessorMilliseconds(HANDLE process) {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(process, &created, &ended, &kernel, &user);
  ULARGE_INTEGER k, u;
  k.LowPart = kernel.dwLowDateTime;
  k.HighPart = kernel.dwHighDateTime;
  u.LowPart = user.dwLowDateTime;
  u.HighPart = user.dwHighDateTime;
  return static_cast<double>(k.QuadPart + u.QuadPart) / 10000.0;
}

// The reference: start the sleeper and poll for its end, dispatching messages between polls.
double PollingWaitMilliseconds(const std::string& sleeper) {
  std::string commandLine = "\"" + sleeper + "\" " + std::to_string(kChildMilliseconds);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child = {};
  if (!CreateProcessA(sleeper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &child)) {
    return -1;
  }
  const double before = ProcessorMilliseconds(GetCurrentProcess());
  DWORD code = STILL_ACTIVE;
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    GetExitCodeProcess(child.hProcess, &code);
  } while (code == STILL_ACTIVE);
  const double used = ProcessorMilliseconds(GetCurrentProcess()) - before;
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return used;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zendrix_wait_bench STUB SLEEPER\n");
    return 2;
  }
  using namespace zendrix::testing;
  const std::string sleeper = argv[2];
  _putenv_s("ZENDRIX_STUB", argv[1]);
  TestPackage package = InstallingPackage("WaitBench", InfEntryPoint::kAdvanced);
  // advpack runs the sleeper before it installs anything, inside the first installer process.
  package.entries[0].data +=
      "\r\n[DefaultInstall2.ntx86]\r\nRunPreSetupCommands=SlowStep\r\n"
      "\r\n[SlowStep]\r\n\"" + sleeper + "\" " + std::to_string(kChildMilliseconds) + "\r\n";
  const std::string program = WritePackage("WaitBench", package);

  const DWORD start = GetTickCount();
  InstallerRun run(program);
  if (!run.WaitForExit(60000)) {
    std::fprintf(stderr, "the installer did not end:\n%s\n", run.Describe().c_str());
    return 1;
  }
  const DWORD wall = GetTickCount() - start;
  std::printf("installer run: %lu ms wall, %.1f ms processor time (child sleeps %d ms)\n",
              static_cast<unsigned long>(wall), run.ProcessorMilliseconds(), kChildMilliseconds);
  std::printf("polling wait:  %.1f ms processor time for the same child\n",
              PollingWaitMilliseconds(sleeper));
  return 0;
}
