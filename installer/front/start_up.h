// Start-up of the installer: opens the program's own file as the package, reads its header and
// texts, checks its tail, chooses the work folder and joins the volumes of a split package.
#pragma once

namespace zendrix {

// True when the main dialog may be shown. Ends the program itself when the package is corrupt.
bool PrepareInstallation();

}  // namespace zendrix
