// Stands in for a rundll32.exe that someone placed beside a package or in the work folder: if
// the installer ever starts it, it leaves a mark that the tests look for.
#include <windows.h>

int main() {
  char marker[MAX_PATH] = "";
  GetTempPathA(sizeof marker, marker);
  lstrcatA(marker, "zendrix-planted-ran.txt");
  const HANDLE file = CreateFileA(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return 0;
}
