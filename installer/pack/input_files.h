// The files a package is made of, found from the command line's inputs: a folder contributes
// everything below it, named relative to the folder; a file contributes itself under its name.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace zendrix::pack {

// The installer seeks with signed 32-bit offsets, so no entry and no package may reach 2 GiB.
inline constexpr std::uint64_t kLargestPackage = 0x7FFFFFFF;

struct InputFile {
  std::filesystem::path path;
  std::string entryName;  // Windows-1252, "/" separators
  std::uint64_t size = 0;
  std::time_t modified = 0;  // the file's modification time
};

// Folders are walked in name order; `output` (an older package in an input folder) is passed
// over, and so is every file whose name relative to its input folder (its own name, for a file
// given itself) matches one of `excludes` (see GlobMatches). Throws PackError for a missing input, a name the installer refuses or that has no
// Windows-1252 form, two entries whose names differ only in case, a file too large, or no file.
std::vector<InputFile> CollectInputFiles(const std::vector<std::filesystem::path>& inputs,
                                         const std::filesystem::path& output,
                                         const std::vector<std::string>& excludes);

// Folds the case of a Windows-1252 name as Windows file names compare.
std::string FoldCase(std::string name);

}  // namespace zendrix::pack
