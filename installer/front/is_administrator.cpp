/*
 * Decides administrator rights on NT by looking for the built-in Administrators SID among the
 * groups of the caller's token; other platforms always pass.
 */
#include "is_administrator.h"

#include <windows.h>

#include "nt_platform.h"

namespace zendrix {
namespace {

// The thread's own token when it impersonates, else the process's; null when neither opens.
HANDLE OpenCallerToken() {
  HANDLE token = nullptr;
  // A thread that impersonates has its own token, and that token is used before the process token,
  // so the check follows the identity the thread acts for.
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &token)) return token;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return token;
  return nullptr;
}

bool HasAdministratorsGroup(const TOKEN_GROUPS& groups) {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
    return false;
  }
  bool member = false;
  // Stops at the first match; group attributes such as deny-only are not looked at.
  for (DWORD i = 0; i < groups.GroupCount && !member; ++i) {
    member = EqualSid(administrators, groups.Groups[i].Sid) != FALSE;
  }
  FreeSid(administrators);
  return member;
}

}  // namespace

bool IsAdministrator() {
  if (!IsNtPlatform()) return true;

  const HANDLE token = OpenCallerToken();
  if (token == nullptr) return false;
  bool answer = false;
  DWORD size = 0;
  // This first call, with no buffer, only reports the size needed. When it gives no size, the
  // answer stays false.
  GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
  void* buffer = size != 0 ? HeapAlloc(GetProcessHeap(), 0, size) : nullptr;
  if (buffer != nullptr) {
    if (GetTokenInformation(token, TokenGroups, buffer, size, &size)) {
      answer = HasAdministratorsGroup(*static_cast<const TOKEN_GROUPS*>(buffer));
    }
    HeapFree(GetProcessHeap(), 0, buffer);
  }
  CloseHandle(token);
  return answer;
}

}  // namespace zendrix
