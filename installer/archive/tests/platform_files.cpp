/*
 * Creates a new, uniquely named temporary folder and stores its path with backslash separators, so
 * Path and Join produce the same form the tests write. Native turns the path back into the
 * platform's separators, and the destructor uses it to delete the folder tree. On Windows the name
 * combines the process id with a per-process counter. Elsewhere mkdtemp picks the name.
 */
#include "platform_files.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#else
#include <cstdlib>
#include <unistd.h>
#endif

namespace zendrix::test {

ScratchFolder::ScratchFolder() {
#if defined(_WIN32)
  // The atomic counter makes each folder created in one process different, even when the objects
  // are created on several threads.
  static std::atomic<int> counter{0};
  char temp[MAX_PATH];
  if (GetTempPathA(MAX_PATH, temp) == 0) throw std::runtime_error("no temporary folder");
  path_ = std::string(temp) + "zendrix-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(counter++);
  if (!CreateDirectoryA(path_.c_str(), nullptr)) throw std::runtime_error("no scratch folder");
#else
  char pattern[] = "/tmp/zendrix-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = pattern;
  // Stored with backslashes so that it compares equal to strings built with Join. Native reverses
  // this conversion.
  for (char& c : path_) c = c == '/' ? '\\' : c;
#endif
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(Native(), ignored);
}

std::string ScratchFolder::Native() const {
  std::string native = path_;
#if !defined(_WIN32)
  for (char& c : native) c = c == '\\' ? '/' : c;
#endif
  return native;
}

}  // namespace zendrix::test
