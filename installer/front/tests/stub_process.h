// The real zendrix.exe with a package appended, started as its own process under Wine, and its
// message boxes and dialogs found, read and answered from the test. Every wait has a limit.
#pragma once

#include <windows.h>

#include <string>

namespace zendrix::test {

class StubProcess {
 public:
  explicit StubProcess(const std::string& program);
  ~StubProcess();  // kills the program if it is still running
  StubProcess(const StubProcess&) = delete;
  StubProcess& operator=(const StubProcess&) = delete;

  // The first visible top-level window of the program; null after the limit.
  HWND WaitForWindow(DWORD milliseconds = 20000) const;
  // Exit code once the program has ended; -1 after the limit.
  long WaitForExit(DWORD milliseconds = 30000);

 private:
  PROCESS_INFORMATION process_ = {};
};

std::string Caption(HWND window);
// A message box's text, or a dialog control's text.
std::string ControlText(HWND window, int id);
inline constexpr int kMessageBoxTextId = 0xFFFF;
// Clicks a button of the other process's window and waits until that window is gone.
bool ClickAndWaitUntilGone(HWND window, int buttonId, DWORD milliseconds = 20000);

}  // namespace zendrix::test
