// What start-up and the extraction show the user. The installer shows message boxes and the main
// dialog's status text; the builder's extract command and the tests print or record them.
#pragma once

namespace zendrix {

class InstallerUi {
 public:
  // A message box without owner, error icon and OK.
  virtual void ShowError(const char* text, const char* caption) = 0;
  // The disk prompt: information icon, OK and Cancel; true for OK.
  virtual bool AskForDisk(const char* text, const char* caption) = 0;
  // Sets the status text and lets one waiting window message through.
  virtual void ShowProgress(const char* text) = 0;

 protected:
  ~InstallerUi() = default;
};

}  // namespace zendrix
