#include "installer_state.h"

#include <new>

namespace zendrix {

InstallerState& State() {
  // Made on first use and never destroyed: it lives until the process ends, and the stub runs
  // no C runtime code at exit that could destroy it.
  alignas(InstallerState) static unsigned char storage[sizeof(InstallerState)];
  static InstallerState* const state = new (storage) InstallerState;
  return *state;
}

}  // namespace zendrix
