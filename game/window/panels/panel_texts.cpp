#include "panel_texts.h"

namespace velmora::window {

// Placeholder until the texts land.
const char kRulesText[] = "";
const char kInformationText[] = "";

}  // namespace velmora::window
