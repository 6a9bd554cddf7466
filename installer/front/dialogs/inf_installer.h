#pragma once

// The hand-over to the system's INF installer: rundll32.exe with advpack or setupapi, or
// rundll.exe with setupx.dll where the system still has it.

namespace zendrix {

// Starts the installer on the extracted INF file from the work folder and waits for it; with
// the advanced entry point a second, high-priority step follows. The outcome is not reported.
void RunInfInstaller();

}  // namespace zendrix
