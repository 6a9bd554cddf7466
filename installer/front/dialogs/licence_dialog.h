#pragma once

#include <windows.h>

namespace zendrix {

// Shows DLG_LIC with the package's licence; true when the user accepts it.
bool AcceptLicence(HINSTANCE instance, HWND owner);

}  // namespace zendrix
