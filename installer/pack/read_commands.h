// `zendrix-pack list` and `zendrix-pack test`: a package read back the way the stub reads it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zendrix::pack {

// Both answer the exit status and throw PackError (and UsageError) when the package cannot be
// read at all. `test` answers 1 when any entry is faulty, naming each in `out`.
int RunListCommand(const std::vector<std::string>& args, std::ostream& out);
int RunTestCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace zendrix::pack
