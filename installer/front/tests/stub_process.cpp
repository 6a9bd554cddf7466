/*
 * Starts the stub as a separate process and lets a test find, read and answer its windows.
 * StubProcess owns the process and thread handles. WaitForWindow polls EnumWindows every 50 ms for
 * a visible top-level window of that process. The free functions read captions and control texts
 * and post button clicks. If the process fails to start, hProcess stays null and both waits return
 * at once.
 */
#include "stub_process.h"

#include <vector>

namespace zendrix::test {
namespace {

struct Search {
  DWORD processId;
  HWND found;
};

// Callback for EnumWindows: returning FALSE stops the enumeration at the first visible window
// whose owner is the process.
BOOL CALLBACK FindProcessWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

StubProcess::StubProcess(const std::string& program) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  // CreateProcessA may write into its command line, so a writable, terminated copy is passed.
  std::vector<char> commandLine(program.begin(), program.end());
  commandLine.push_back('\0');
  CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                 &startup, &process_);
}

StubProcess::~StubProcess() {
  if (process_.hProcess == nullptr) return;
  // Only a process still running after a zero wait is killed, with exit code 1, and given up to 5
  // seconds to end before its handles are closed.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND StubProcess::WaitForWindow(DWORD milliseconds) const {
  // Polls every 50 ms until the limit. It gives up early if the process ends, since an ended
  // process can show no window.
  for (DWORD waited = 0; process_.hProcess != nullptr && waited <= milliseconds; waited += 50) {
    Search search{process_.dwProcessId, nullptr};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) return search.found;
    if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
  }
  return nullptr;
}

// Returns -1 when the process never started, is still running at the limit, or its exit code
// cannot be read.
long StubProcess::WaitForExit(DWORD milliseconds) {
  DWORD code = 0;
  if (process_.hProcess == nullptr ||
      WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process_.hProcess, &code)) {
    return -1;
  }
  return static_cast<long>(code);
}

std::string Caption(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ControlText(HWND window, int id) {
  char text[1024] = {};
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

bool ClickAndWaitUntilGone(HWND window, int buttonId, DWORD milliseconds) {
  // Posted rather than sent, so the test does not block on the other process's handler. The
  // message has the shape a real click on that button produces.
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, buttonId)));
  for (DWORD waited = 0; waited <= milliseconds; waited += 50) {
    if (!IsWindow(window)) return true;
    Sleep(50);
  }
  return false;
}

}  // namespace zendrix::test
