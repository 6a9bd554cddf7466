#include "dll_search.h"

namespace zendrix {
namespace {

// Newer than the oldest systems the stub runs on, so looked up rather than imported.
constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

// Set once the restriction rests on SetDllDirectory, the setting children inherit.
BOOL(WINAPI* clearedWith)(LPCSTR) = nullptr;

}  // namespace

DllSearchCalls SystemDllSearchCalls() {
  DllSearchCalls calls = {};
  const HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (kernel == nullptr) return calls;
  calls.setDefaultDllDirectories = reinterpret_cast<decltype(calls.setDefaultDllDirectories)>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
  calls.setDllDirectory = reinterpret_cast<decltype(calls.setDllDirectory)>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetDllDirectoryA")));
  return calls;
}

void RestrictDllSearch(const DllSearchCalls& calls) {
  if (calls.setDefaultDllDirectories != nullptr && calls.setDefaultDllDirectories(kSearchSystem32)) {
    return;
  }
  clearedWith = calls.setDllDirectory != nullptr && calls.setDllDirectory("") ? calls.setDllDirectory
                                                                             : nullptr;
}

void DllSearchAroundChild(bool childStarting) {
  if (clearedWith != nullptr) clearedWith(childStarting ? nullptr : "");
}

}  // namespace zendrix
