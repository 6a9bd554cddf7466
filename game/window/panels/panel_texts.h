#pragma once

namespace velmora::window {

// The texts of the rules and information panels, Windows-1252 bytes with CR LF line ends.
extern const char kRulesText[];
extern const char kInformationText[];

}  // namespace velmora::window
