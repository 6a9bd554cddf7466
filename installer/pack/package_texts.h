// The texts a package header announces, read from the command line and from UTF-8 files and
// turned into the Windows-1252 bytes the stub shows.
#pragma once

#include <string>
#include <vector>

#include "create_options.h"
#include "input_files.h"

namespace zendrix::pack {

struct PackageTexts {  // Windows-1252, not scrambled
  std::string title;
  std::string infName;
  std::string note;
  std::string message;  // empty: the stub shows its own
  std::string licence;  // empty: no licence dialog
  InputFile inf;         // the file of the package that infName names
};

// Throws PackError naming the file and the place of a character Windows-1252 cannot hold or of
// the byte that overflows a header field, and when the INF name is no top-level entry of `files`.
PackageTexts LoadPackageTexts(const CreateOptions& options, const std::vector<InputFile>& files);

// The password as the stub's dialog would pass it: Windows-1252, at most 79 bytes.
std::string PasswordBytes(const std::string& utf8);

}  // namespace zendrix::pack
