// The installer stub's entry: restrict DLL loading, build the CRC table, read the package, run
// the main dialog, clean up. Exit code 0 on every ordinary path.
//
// The program starts here directly, without the C runtime's start-up code: the stub has no
// static constructors, no command line to parse and no thread-local data, and leaving that code
// out keeps the stub small. msvcrt's functions initialise themselves when the DLL loads.
#include <windows.h>

#include "clean_up.h"
#include "crc32.h"
#include "dll_search.h"
#include "main_dialog.h"
#include "start_up.h"

extern "C" void ZendrixEntry() {
  zendrix::RestrictDllSearch();
  zendrix::MakeCrcTable();
  if (zendrix::PrepareInstallation()) RunMainDialog(GetModuleHandleA(nullptr));
  ExitCleanUp();
  ExitProcess(0);
}
