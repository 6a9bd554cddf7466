// The command line of `zendrix-pack create`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zendrix::pack {

struct CreateOptions {
  std::filesystem::path output;
  std::vector<std::filesystem::path> inputs;
  std::filesystem::path stub;  // empty: the build's zendrix.exe
  std::string title;           // UTF-8, as given
  std::string infName;         // UTF-8, as given
  std::filesystem::path noteFile, messageFile, licenceFile;  // empty: none
  bool unattended = false;
  bool adminOnly = false;
  bool hideInfoButton = false;
  bool useAdvpack = false;
  bool shortTrailer = false;
  bool quiet = false;
  int level = 9;
  std::string password;         // UTF-8, as given
  std::uint64_t volumeSize = 0;  // 0: one file
};

// Throws UsageError for an unknown option, a missing value, or a missing output or input.
CreateOptions ParseCreateOptions(const std::vector<std::string>& args);

}  // namespace zendrix::pack
