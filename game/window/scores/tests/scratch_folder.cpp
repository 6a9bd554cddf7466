/*
 * Gives each fixture its own folder under the system temp directory, named with a random number,
 * and removes that folder with everything in it on destruction. The free functions read and write
 * whole files as bytes and take a snapshot of a folder's entries.
 */
#include "scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace velmora::scores::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  // The name comes from one random_device draw; the throwing create_directories overload fails the
  // fixture if the folder cannot be made.
  path_ = fs::temp_directory_path() / ("velmora-scores-" + std::to_string(random()));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overloads keep the destructor from throwing, and each failure is ignored.
  std::error_code ignored;
  // Read-only marks left by a test would stop the removal on Windows.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

Bytes ReadBytes(const std::string& file) {
  // A missing or unreadable file yields no bytes, the same as an empty file.
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, Bytes> FolderContents(const fs::path& folder) {
  std::map<std::string, Bytes> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A sub-folder's contents are not read.
    contents[name] = entry.is_directory() ? TextBytes("<folder>") : ReadBytes(entry.path().string());
  }
  return contents;
}

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace velmora::scores::testing
