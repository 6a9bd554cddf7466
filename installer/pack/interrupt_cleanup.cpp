#include "interrupt_cleanup.h"

#include <csignal>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zendrix::pack {
namespace {

// Fixed storage: the handler may only touch memory that no allocation moves.
constexpr int kSlots = 300;  // one package and its volumes
using NativeChar = std::filesystem::path::value_type;
NativeChar g_paths[kSlots][1024];
volatile std::sig_atomic_t g_used[kSlots];

void RemoveAll() {
  for (int i = 0; i < kSlots; ++i) {
    if (!g_used[i]) continue;
#ifdef _WIN32
    DeleteFileW(g_paths[i]);
#else
    unlink(g_paths[i]);
#endif
  }
}

#ifdef _WIN32
// Runs on a thread of its own; the process ends when it returns TRUE after the removal.
BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveAll();
  ExitProcess(130);
}
#else
void OnSignal(int signal) {
  RemoveAll();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void InstallHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnSignal);
#endif
  });
}

}  // namespace

void RemoveOnInterrupt(const std::filesystem::path& path) {
  InstallHandlers();
  const auto& text = path.native();
  if (text.size() >= std::size(g_paths[0])) return;  // such a path is left to the caller's own removal
  for (int i = 0; i < kSlots; ++i) {
    if (g_used[i]) continue;
    text.copy(g_paths[i], text.size());
    g_paths[i][text.size()] = 0;
    g_used[i] = 1;
    return;
  }
}

void KeepOnInterrupt(const std::filesystem::path& path) {
  for (int i = 0; i < kSlots; ++i) {
    if (g_used[i] && path.native() == g_paths[i]) g_used[i] = 0;
  }
}

}  // namespace zendrix::pack
