// Planted beside a package under the name of a system DLL: when any process loads it, it leaves
// a marker file beside itself.
#include <windows.h>

#include <cstring>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char path[MAX_PATH] = {};
  GetModuleFileNameA(instance, path, sizeof path);
  char* name = std::strrchr(path, '\\');
  if (name == nullptr) return TRUE;
  std::strcpy(name + 1, "planted-dll-loaded");
  const HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return TRUE;
}
