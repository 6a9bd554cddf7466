#pragma once

namespace zendrix {

// True when path names something below workDir (no trailing backslash) reached without
// passing through a link: neither the work folder nor any folder between it and path is a
// reparse point, and no part is "..". Deleting such a path can never touch a file elsewhere,
// even if someone swapped a folder of the work folder for a link after the extraction.
bool StaysInWorkFolder(const char* path, const char* workDir);

}  // namespace zendrix
