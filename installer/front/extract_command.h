// zendrix-pack extract: runs the installer's own start-up and extraction walk natively, reading
// a package (a built SETUP.EXE, or a bare ZIP) into a folder.
#pragma once

#include <string>

namespace zendrix {

// Extracts `packagePath` into `folder`, offering `password` (Windows-1252; null: none given)
// once. Answers an empty text when every entry was written and checked, else why not, in words
// that say what to do. No joined copy of a split package is left in the folder either way.
std::string ExtractPackage(const char* packagePath, const char* folder, const char* password);

}  // namespace zendrix
