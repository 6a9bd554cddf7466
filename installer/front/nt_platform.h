// Whether the system is of the NT family: there the user's rights count, and the INF installer
// is called the NT way. A system that does not say counts as NT, the family of every system
// still in use, so that the user's rights are checked.
#pragma once

namespace zendrix {

bool IsNtPlatform();

}  // namespace zendrix
