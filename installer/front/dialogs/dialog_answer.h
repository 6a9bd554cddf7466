#pragma once

#include <windows.h>

namespace zendrix {

// The two answers of the licence and password dialogs: command 1 ends the dialog with result 1
// and the procedure returns false, command 2 (also Escape and the close box) ends it with
// result 2 and returns true. Other commands end nothing and return false.
INT_PTR AnswerDialog(HWND dialog, WPARAM command);

}  // namespace zendrix
