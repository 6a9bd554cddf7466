// The builder's command dispatch, apart from the program entry so that tests run it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zendrix::pack {

// `args` are the command-line arguments after the program name, UTF-8. Answers the exit status:
// 0 on success, 1 when the command failed, 2 for a wrong command line.
int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zendrix::pack
