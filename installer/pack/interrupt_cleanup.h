// Temporary files that an interruption (Ctrl+C, a termination signal, the console closing)
// removes before the builder ends.
#pragma once

#include <filesystem>

namespace zendrix::pack {

void RemoveOnInterrupt(const std::filesystem::path& path);
void KeepOnInterrupt(const std::filesystem::path& path);

}  // namespace zendrix::pack
