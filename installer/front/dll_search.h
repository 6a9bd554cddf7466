// Keeps DLLs planted beside a downloaded SETUP.EXE from ever being loaded by the stub, without
// taking the work folder from the DLL search of the installers it starts.
#pragma once

#include <windows.h>

namespace zendrix {

// The two system calls that shape the DLL search; either is null where the system lacks it.
struct DllSearchCalls {
  BOOL(WINAPI* setDefaultDllDirectories)(DWORD);
  BOOL(WINAPI* setDllDirectory)(LPCSTR);
};

// The calls as kernel32 offers them.
DllSearchCalls SystemDllSearchCalls();

// Limits the program's DLL search to the system folder where the system offers that, a setting
// of this process alone; elsewhere takes the current folder out of the search with
// SetDllDirectory, which child processes inherit. The first thing the program does.
void RestrictDllSearch(const DllSearchCalls& calls = SystemDllSearchCalls());

// Around starting a child process: the folder set by SetDllDirectory goes back to the default
// while the child is made, so that an installer and whatever it starts find the DLLs of the
// folder it runs in (`childStarting` true), then the program's own restriction comes back
// (false). Uses the calls that RestrictDllSearch was given.
void DllSearchAroundChild(bool childStarting);

}  // namespace zendrix
