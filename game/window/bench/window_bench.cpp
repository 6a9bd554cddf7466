// Times of Form1 under Wine, median of many runs, each beside a full repaint of the window as the
// reference of the same run:
//   start-up    from CreateProcess of w44k.exe to its first painted board on the screen
//   tree        one RedrawTree
//   turn        one drop that completes a column, through the window's mouse messages
// usage: velmora_window_bench PATH\TO\w44k.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/clock_random.h"
#include "layout.h"
#include "main_window.h"
#include "message_loop.h"

namespace {

using velmora::window::CellRect;
using velmora::window::MainWindow;

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double MedianOf(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const double start = Now();
    work();
    times.push_back(Now() - start);
  }
  return Median(times);
}

// Milliseconds from process creation to the first cell painted on the screen; -1 on failure.
double StartUpOnce(const std::string& exe) {
  std::string directory = exe.substr(0, exe.find_last_of("\\/") + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string command = "\"" + exe + "\"";
  const double start = Now();
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &process))
    return -1;
  double painted = -1;
  const HDC screen = GetDC(nullptr);
  while (Now() - start < 30000 && painted < 0) {
    const HWND form = FindWindowA("VelmoraForm1", nullptr);
    RECT area;
    if (form && IsWindowVisible(form) && GetWindowRect(form, &area)) {
      const RECT cell = CellRect(0);
      if (GetPixel(screen, area.left + cell.left + 30, area.top + cell.top + 30) == RGB(230, 255, 230))
        painted = Now() - start;
    }
    if (painted < 0) Sleep(1);
  }
  ReleaseDC(nullptr, screen);
  if (const HWND form = FindWindowA("VelmoraForm1", nullptr)) PostMessageA(form, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return painted;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_window_bench PATH\\TO\\w44k.exe\n");
    return 2;
  }
  constexpr int kStarts = 7, kRuns = 51;

  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    const double ms = StartUpOnce(argv[1]);
    if (ms < 0) {
      std::fprintf(stderr, "w44k.exe did not paint its board within 30 s\n");
      return 1;
    }
    starts.push_back(ms);
  }

  velmora::ClockRandom random;
  const auto form = MainWindow::Create(GetModuleHandleA(nullptr), random, random);
  if (!form) return 1;
  form->Show(SW_SHOW);
  velmora::window::HandlePendingMessages();
  const HWND window = form->hwnd();
  auto repaint = [&] { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); };
  auto settle = [] { velmora::window::HandlePendingMessages(); };

  const double reference = MedianOf(kRuns, settle, repaint);
  const double tree = MedianOf(kRuns, settle, [&] { form->RedrawTree(); });
  // Four reds in column 0 and a fifth dropped below them: a band, its sound, tree and points.
  velmora::Board& board = form->game().board();
  const POINT from{CellRect(5).left + 30, CellRect(5).top + 30}, to{CellRect(36).left + 30, CellRect(36).top + 30};
  const double turn = MedianOf(
      kRuns,
      [&] {
        for (int i = 0; i < velmora::kCellCount; ++i) board.ClearCell(i);
        for (int i : {0, 9, 18, 27, 5}) board.PlaceTemplate(i, velmora::kRed);
        settle();
      },
      [&] {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        repaint();
      });

  std::printf("reference: full repaint of Form1  %8.2f ms (median of %d)\n", reference, kRuns);
  std::printf("start-up to first painted board   %8.2f ms (median of %d starts)\n", Median(starts), kStarts);
  std::printf("tree redraw                       %8.2f ms (%.1f repaints)\n", tree, tree / reference);
  std::printf("turn with a band, painted         %8.2f ms (%.1f repaints)\n", turn, turn / reference);
  return 0;
}
