/*
 * Offsets are half the spare screen width and height; a window larger than the screen gets
 * negative offsets.
 */
#include "centre_window.h"

void CentreWindow(HWND window) {
  RECT bounds;
  GetWindowRect(window, &bounds);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - (bounds.right - bounds.left)) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - (bounds.bottom - bounds.top)) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
