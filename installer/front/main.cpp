// The installer stub's entry: restrict DLL loading, build the CRC table, read the package, run
// the main dialog, clean up. Exit code 0 on every ordinary path.
#include <windows.h>

#include "clean_up.h"
#include "crc32.h"
#include "dll_search.h"
#include "main_dialog.h"
#include "start_up.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  zendrix::RestrictDllSearch();
  zendrix::MakeCrcTable();
  if (zendrix::PrepareInstallation()) RunMainDialog(instance);
  ExitCleanUp();
  return 0;
}
