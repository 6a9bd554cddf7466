/*
 * Drives a running installer process from outside for the tests. InstallerRun owns the started
 * process and finds its visible top-level windows by enumerating all windows and filtering on the
 * process id. The free functions read and set control texts across processes with time-limited
 * messages. WaitForWindow, WaitUntilGone and WaitForControlText poll every 50 ms until their
 * limit. The destructor ends a process that is still running, so a failed test leaves none behind.
 */
#include "installer_driver.h"

#include <stdexcept>
#include <vector>

namespace zendrix::testing {
namespace {

constexpr DWORD kPollMilliseconds = 50;
// This is the limit for each cross-process text message; with SMTO_ABORTIFHUNG a hung installer
// fails the call instead of blocking the test.
constexpr UINT kMessageTimeout = 5000;

struct WindowSearch {
  DWORD processId;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Only visible windows count, so hidden windows and a dialog not yet shown are skipped;
  // returning TRUE keeps the enumeration going.
  if (owner == search.processId && IsWindowVisible(window)) search.windows.push_back(window);
  return TRUE;
}

std::vector<HWND> ProcessWindows(DWORD processId) {
  WindowSearch search{processId, {}};
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

BOOL CALLBACK DescribeChild(HWND child, LPARAM context) {
  auto& text = *reinterpret_cast<std::string*>(context);
  char className[64] = "";
  GetClassNameA(child, className, sizeof className);
  text += "\n    [" + std::string(className) + " " + std::to_string(GetDlgCtrlID(child)) + "] " +
          WindowText(child);
  return TRUE;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM context) {
  char className[16] = "";
  GetClassNameA(child, className, sizeof className);
  // A message box shows its text in Static controls, so buttons are skipped and only the message
  // is joined.
  if (lstrcmpiA(className, "Static") == 0) {
    *reinterpret_cast<std::string*>(context) += WindowText(child);
  }
  return TRUE;
}

double Milliseconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  // FILETIME counts 100 ns units, so dividing by 10000 gives milliseconds: 25,000,000 units make
  // 2500 ms.
  return static_cast<double>(value.QuadPart) / 10000.0;
}

}  // namespace

InstallerRun::InstallerRun(const std::string& program, const std::string& folder) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  // The quoted program path becomes the first token of the command line, as a shell would pass it.
  std::string commandLine = "\"" + program + "\"";
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process_)) {
    throw std::runtime_error("cannot start " + program);
  }
}

InstallerRun::~InstallerRun() {
  // A zero wait tests whether the process still runs. Exit code 99 marks a run the driver killed,
  // and the bounded wait lets it end before the handles close.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND InstallerRun::WaitForWindow(const std::string& caption, DWORD milliseconds) const {
  const DWORD start = GetTickCount();
  do {
    for (HWND window : ProcessWindows(process_.dwProcessId)) {
      if (caption.empty() || WindowText(window) == caption) return window;
    }
    Sleep(kPollMilliseconds);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

bool InstallerRun::WaitForExit(DWORD milliseconds) {
  return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

DWORD InstallerRun::ExitCode() const {
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

double InstallerRun::ProcessorMilliseconds() const {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(process_.hProcess, &created, &ended, &kernel, &user);
  return Milliseconds(kernel) + Milliseconds(user);
}

std::string InstallerRun::Describe() const {
  std::string text = "windows of the installer:";
  for (HWND window : ProcessWindows(process_.dwProcessId)) {
    text += "\n  \"" + WindowText(window) + "\"";
    EnumChildWindows(window, DescribeChild, reinterpret_cast<LPARAM>(&text));
  }
  return text;
}

std::string WindowText(HWND window) {
  char text[4096] = "";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                           SMTO_ABORTIFHUNG, kMessageTimeout, &length)) {
    return "<no answer>";
  }
  return std::string(text, length);
}

std::string ControlText(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  return control == nullptr ? "<no control>" : WindowText(control);
}

bool PressButton(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  if (button == nullptr || !IsWindowEnabled(button)) return false;
  // Posted: the press may open a modal dialog, and the driver must not wait for it to end.
  return PostMessageA(button, BM_CLICK, 0, 0) != FALSE;
}

void SetControlText(HWND dialog, int id, const std::string& text) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, kMessageTimeout, &result);
}

void PressEnter(HWND dialog) {
  // The lParam 1 is a repeat count of one; 0xC0000001 adds the previous-state and transition bits
  // that a key release carries.
  PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(dialog, WM_KEYUP, VK_RETURN, 0xC0000001);
}

std::string MessageBoxText(HWND box) {
  std::string text;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

bool WaitUntilGone(HWND window, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  // A window that is only hidden counts as gone, just like one that was destroyed.
  while (IsWindow(window) && IsWindowVisible(window)) {
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(kPollMilliseconds);
  }
  return true;
}

bool WaitForControlText(HWND dialog, int id, const std::string& text, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (ControlText(dialog, id) != text) {
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(kPollMilliseconds);
  }
  return true;
}

}  // namespace zendrix::testing
