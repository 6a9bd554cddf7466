// Keeps DLLs planted beside a downloaded SETUP.EXE from ever being loaded.
#pragma once

namespace zendrix {

// Limits the DLL search to the system folder where the system offers it, and takes the current
// folder out of the search in any case. The first thing the program does.
void RestrictDllSearch();

}  // namespace zendrix
