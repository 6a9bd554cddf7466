#pragma once

#include <windows.h>

// Moves window to the centre of the screen, keeping its size and z-order.
void CentreWindow(HWND window);
