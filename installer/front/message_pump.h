// Lets one waiting window message through: enough to keep the dialog painted during a long
// loop, without letting the user's input overtake it.
#pragma once

namespace zendrix {

void PumpOneMessage();

}  // namespace zendrix
