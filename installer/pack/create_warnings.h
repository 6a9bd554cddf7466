// Packages `create` can build but that do not behave as their author most likely expects:
// each warning says what will happen and what to do. --strict turns them into a refusal.
#pragma once

#include <string>
#include <vector>

#include "create_options.h"
#include "input_files.h"

namespace zendrix::pack {

// `inf` is the INF file among `files`; `stub` holds the stub's bytes; `password` is the
// password in Windows-1252. Throws PackError when the INF cannot be read.
std::vector<std::string> CreateWarnings(const CreateOptions& options,
                                        const std::vector<InputFile>& files, const InputFile& inf,
                                        const std::vector<char>& stub, const std::string& password);

}  // namespace zendrix::pack
