// The command line of `zendrix-pack create`.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace zendrix::pack {

struct CreateOptions {
  std::filesystem::path output;
  std::vector<std::filesystem::path> inputs;   // the positional ones, then --files-from's
  std::vector<std::string> excludes;           // --exclude patterns, UTF-8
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
  bool strict = false;           // the warnings about traps stop the build
  bool wrapLicence = false;      // licence lines wider than the installer's field are wrapped
  int level = 9;
  std::string password;         // UTF-8, as given
  std::uint64_t volumeSize = 0;  // 0: one file
  std::optional<std::time_t> newestTime;  // --mtime: no entry is dated later
};

// Throws UsageError for an unknown option, a missing value, or a missing output or input, and
// PackError for a --files-from list that cannot be read. `--files-from -` reads `in`.
CreateOptions ParseCreateOptions(const std::vector<std::string>& args, std::istream& in);

// A moment given as seconds since the epoch (1769860800) or as a local date and time
// (2026-01-31, 2026-01-31T12:00 or 2026-01-31T12:00:00; a final Z makes it UTC). Throws
// UsageError naming `source` when the text is neither.
std::time_t ParseMoment(const std::string& source, const std::string& text);

}  // namespace zendrix::pack
