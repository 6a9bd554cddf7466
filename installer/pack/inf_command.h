// `zendrix-pack inf`: writes a starting INF (see inf_template.h) for `create`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zendrix::pack {

// Answers the exit status; throws UsageError for a wrong command line and PackError for a name
// an INF cannot hold, a program that is not among the files, or an OUTPUT that exists.
int RunInfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zendrix::pack
