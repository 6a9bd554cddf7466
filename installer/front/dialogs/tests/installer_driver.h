#pragma once

// Drives a running installer from outside, as a user would: finds its windows by caption,
// reads their texts and presses their buttons. Every wait has a time limit, so a run that goes
// astray fails its test instead of hanging it.

#include <windows.h>

#include <string>

namespace zendrix::testing {

class InstallerRun {
 public:
  // Starts program in folder (by default the current one).
  explicit InstallerRun(const std::string& program, const std::string& folder = "");
  ~InstallerRun();
  InstallerRun(const InstallerRun&) = delete;
  InstallerRun& operator=(const InstallerRun&) = delete;

  // A visible top-level window of the program with exactly this caption (any, for an empty
  // caption); null after the time limit.
  HWND WaitForWindow(const std::string& caption, DWORD milliseconds = 20000) const;
  // True once the program has ended within the time limit; the destructor kills it otherwise.
  bool WaitForExit(DWORD milliseconds = 60000);
  DWORD ExitCode() const;
  // Processor time (user and kernel) the program has used, in milliseconds.
  double ProcessorMilliseconds() const;
  // Every visible window of the program with its caption and the texts of its controls, for
  // failure messages.
  std::string Describe() const;

 private:
  PROCESS_INFORMATION process_ = {};
};

std::string WindowText(HWND window);
std::string ControlText(HWND dialog, int id);
// Presses an enabled button of another process's dialog; false when the button is missing or
// disabled.
bool PressButton(HWND dialog, int id);
void SetControlText(HWND dialog, int id, const std::string& text);
// Presses the Enter key in the dialog.
void PressEnter(HWND dialog);
// The texts of a message box's static controls, joined.
std::string MessageBoxText(HWND box);
// True once the window is gone within the time limit.
bool WaitUntilGone(HWND window, DWORD milliseconds = 20000);
// True once the control shows exactly this text within the time limit.
bool WaitForControlText(HWND dialog, int id, const std::string& text, DWORD milliseconds = 60000);

}  // namespace zendrix::testing
