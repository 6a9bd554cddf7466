// The few file operations the high score list needs, for Windows (win32_safe_file.cpp) and for
// the build machine's tests (posix_safe_file.cpp). A power cut or a full disk must never leave a
// half-written list: changes go to a temporary file beside the target, which then replaces the
// target in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::scores {

enum class ReadOutcome { Read, Missing, Failed };

// The first `limit` bytes of the file (fewer when it is shorter).
ReadOutcome ReadFileHead(const std::string& path, std::size_t limit,
                         std::vector<std::uint8_t>& bytes);

// Creates an empty file; false when it exists already or cannot be made.
bool CreateEmptyFile(const std::string& path);

// Makes the file start with `head`, keeping whatever the old file held beyond it. The new content
// is written in full to `path` + ".tmp", flushed to the disk, then moved over `path` in one step.
// A file marked read-only is left alone. On false the file is exactly as it was.
bool RewriteFileHead(const std::string& path, std::span<const std::uint8_t> head);

}  // namespace velmora::scores
