// `zendrix-pack create`: the stub, the package header with its texts, the ZIP stream, and the
// central directory or the short trailer, written under a temporary name and renamed at the end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zendrix::pack {

// Answers the exit status; throws PackError (and UsageError) on failure. Warnings go to `err`.
int RunCreateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zendrix::pack
