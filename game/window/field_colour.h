#pragma once

#include <optional>

#include "engine/cell.h"

namespace velmora::window {

// The colour "&Changer couleur" gives empty cells after `current`, or nothing when `current` is
// not one of the six colours of the cycle.
std::optional<Rgb> NextFieldColour(Rgb current);

}  // namespace velmora::window
