/*
 * Reports NT when the platform id says so, or when GetVersionExA fails.
 */
#include "nt_platform.h"

#include <windows.h>

namespace zendrix {

bool IsNtPlatform() {
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof version;
  return !GetVersionExA(&version) || version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace zendrix
