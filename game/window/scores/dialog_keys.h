// Keyboard handling of a dialog box (Tab between controls, Alt+letter mnemonics, Space on the
// focused button) for the high score windows, which are plain non-modal windows. The program's
// message loop is not theirs to change, so a message hook of the thread hands their keys to
// IsDialogMessage before the loop dispatches them.
#pragma once

#include <windows.h>

namespace velmora::window {

// While at least one window is registered, the hook is installed.
void RegisterDialogKeys(HWND form);
void UnregisterDialogKeys(HWND form);

}  // namespace velmora::window
