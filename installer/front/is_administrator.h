// Whether the user may install a package that demands an administrator.
#pragma once

namespace zendrix {

// True outside the NT family, and for members of the Administrators group (membership alone
// counts, also for a group present for deny checks only). False whenever the test cannot be made.
bool IsAdministrator();

}  // namespace zendrix
