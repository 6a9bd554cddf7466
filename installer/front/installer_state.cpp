#include "installer_state.h"

namespace zendrix {

InstallerState& State() {
  static InstallerState state;
  return state;
}

}  // namespace zendrix
