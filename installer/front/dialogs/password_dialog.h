#pragma once

#include <windows.h>

#include "unlock_entry.h"

namespace zendrix {

// The extraction's password prompt: DLG_PASS, owned by the main dialog.
class PasswordDialog final : public PasswordPrompt {
 public:
  PasswordDialog(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}
  int AskPassword(PasswordState& state) override;

 private:
  HINSTANCE instance_;
  HWND owner_;
};

}  // namespace zendrix
