// A fresh folder per test for P1.dat and its neighbours, removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora::scores::testing {

using Bytes = std::vector<std::uint8_t>;

class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

Bytes ReadBytes(const std::string& file);
void WriteBytes(const std::string& file, const Bytes& bytes);

// Every entry of a folder: a file's bytes, or the marker "<folder>" for a sub-folder.
std::map<std::string, Bytes> FolderContents(const std::filesystem::path& folder);

// Bytes of a text (sources are UTF-8; pass Windows-1252 bytes as escapes).
Bytes TextBytes(const std::string& text);

}  // namespace velmora::scores::testing
