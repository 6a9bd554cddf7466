// Paths travel as UTF-8 texts on the command line and in messages, whatever the platform's own
// path encoding (UTF-16 on Windows).
#pragma once

#include <filesystem>
#include <string>

namespace zendrix::pack {

inline std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zendrix::pack
