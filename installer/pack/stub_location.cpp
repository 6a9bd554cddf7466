/*
 * Resolves the stub path for create. An explicit --stub must name a regular file; otherwise the
 * zendrix.exe beside the running program is tried, then the compiled-in ZENDRIX_DEFAULT_STUB. The
 * error lists each place that was tried.
 */
#include "stub_location.h"

#include <string>
#include <system_error>
#include <vector>

#include "pack_error.h"
#include "path_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zendrix::pack {
namespace {

// The builder's own program file, or an empty path when the system does not tell.
std::filesystem::path OwnProgram() {
#ifdef _WIN32
  // GetModuleFileNameW returns the buffer size when it truncates, so a length equal to the size
  // doubles the buffer and retries; MAX_PATH is only the first guess.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return std::filesystem::path(path.substr(0, length));
    path.resize(path.size() * 2);
  }
#else
  std::error_code error;
  // /proc/self/exe is a Linux link; where reading it fails, the empty path drops that place from
  // the search.
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
#endif
}

// With the error_code overload, an absent or unreadable path counts as no file instead of
// throwing.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path LocateStub(const std::filesystem::path& requested) {
  if (!requested.empty()) {
    if (IsFile(requested)) return requested;
    throw PackError("cannot open the stub " + PathToUtf8(requested) + " (see --stub)");
  }
  std::vector<std::filesystem::path> places;
  // When the own program path is unknown, only the default stub is looked at.
  if (const std::filesystem::path own = OwnProgram(); !own.empty()) {
    places.push_back(own.parent_path() / "zendrix.exe");
  }
  places.push_back(PathFromUtf8(ZENDRIX_DEFAULT_STUB));
  std::string looked;
  for (const std::filesystem::path& place : places) {
    if (IsFile(place)) return place;
    looked += "\n  " + PathToUtf8(place);
  }
  throw PackError("no stub given (--stub FILE) and no zendrix.exe found; looked at:" + looked);
}

}  // namespace zendrix::pack
