// The installer's messages: message boxes without an owner, progress in the main dialog.
#pragma once

#include <windows.h>

#include "installer_ui.h"

namespace zendrix {

class MessageUi final : public InstallerUi {
 public:
  // `dialog` is the main dialog, or null before it exists.
  explicit MessageUi(HWND dialog) : dialog_(dialog) {}
  void ShowError(const char* text, const char* caption) override;
  bool AskForDisk(const char* text, const char* caption) override;
  void ShowProgress(const char* text) override;

 private:
  HWND dialog_;
};

}  // namespace zendrix
