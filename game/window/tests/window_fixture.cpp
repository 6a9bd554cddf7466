/*
 * Test fixture that creates Form1 with the test's random sources, shows it in the foreground and
 * drives it with posted mouse and keyboard messages. Each helper ends with Settle, which
 * dispatches queued messages, forces pending repaints and flushes GDI. Because of that, Shoot
 * copies the screen only after the window shows every earlier input. Shoot reads real screen
 * pixels, so the form must stay visible and uncovered.
 */
#include "window_fixture.h"

#include "layout.h"
#include "message_loop.h"

namespace velmora::window::testing {
namespace {

LPARAM PointParam(POINT at) { return MAKELPARAM(at.x, at.y); }

}  // namespace

// Rounds down. For cell 0, which spans x 37 to 99, the centre x is (37 + 99) / 2 = 68.
POINT CellCentre(int index) {
  const RECT cell = CellRect(index);
  return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

void WindowTest::SetUp() {
  form = MainWindow::Create(GetModuleHandleA(nullptr), random, treeRandom);
  // The ASSERT only leaves SetUp. Derived fixtures check HasFatalFailure before they use form.
  ASSERT_TRUE(form) << "Form1 could not be created";
  form->Show(SW_SHOW);
  SetForegroundWindow(form->hwnd());
  Settle();
}

void WindowTest::Settle() {
  // A false result means the loop met a quit message. That is recorded so tests can check that the
  // game asked to end.
  if (!HandlePendingMessages()) quitPosted = true;
  // Once the window is destroyed, hwnd() is checked so that no repaint is requested for it.
  if (form->hwnd()) RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

void WindowTest::Click(int id) {
  const HWND button = Control(id);
  RECT area;
  GetClientRect(button, &area);
  // Button-relative coordinates, because the messages go straight to the button window.
  const POINT centre{area.right / 2, area.bottom / 2};
  PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(centre));
  PostMessageA(button, WM_LBUTTONUP, 0, PointParam(centre));
  Settle();
}

void WindowTest::PressAlt(char letter) {
  const HWND target = GetFocus() ? GetFocus() : form->hwnd();
  const UINT scan = MapVirtualKeyA(static_cast<UINT>(letter), MAPVK_VK_TO_VSC);
  // Repeat count 1, the scan code in bits 16 to 23, and bit 29 marking Alt as held. The key-up
  // message also sets bits 30 and 31 for the previous-state and release flags.
  const LPARAM altDown = 1 | (static_cast<LPARAM>(scan) << 16) | (1 << 29);
  PostMessageA(target, WM_SYSKEYDOWN, static_cast<WPARAM>(letter), altDown);
  PostMessageA(target, WM_SYSKEYUP, static_cast<WPARAM>(letter), altDown | (3u << 30));
  Settle();
}

void WindowTest::PressKey(UINT key) {
  const HWND target = GetFocus() ? GetFocus() : form->hwnd();
  const LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16);
  PostMessageA(target, WM_KEYDOWN, key, down);
  PostMessageA(target, WM_KEYUP, key, down | (3u << 30));
  Settle();
}

void WindowTest::MouseDown(POINT at) {
  PostMessageA(form->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, PointParam(at));
  Settle();
}

void WindowTest::MouseMove(POINT at) {
  PostMessageA(form->hwnd(), WM_MOUSEMOVE, MK_LBUTTON, PointParam(at));
  Settle();
}

void WindowTest::MouseUp(POINT at) {
  PostMessageA(form->hwnd(), WM_LBUTTONUP, 0, PointParam(at));
  Settle();
}

void WindowTest::DragCell(int from, int to) {
  MouseDown(CellCentre(from));
  MouseMove(CellCentre(to));
  MouseUp(CellCentre(to));
}

Capture WindowTest::Shoot() {
  Settle();
  POINT origin{0, 0};
  ClientToScreen(form->hwnd(), &origin);
  MemoryImage image(kClientWidth, kClientHeight);
  const HDC screen = GetDC(nullptr);
  // Copies the screen at the client area's origin. Any window covering the form would end up in
  // the capture.
  BitBlt(image.dc(), 0, 0, kClientWidth, kClientHeight, screen, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  Capture capture(kClientWidth, kClientHeight);
  for (int y = 0; y < kClientHeight; ++y) {
    const std::uint32_t* row = image.Row(y);
    for (int x = 0; x < kClientWidth; ++x) {
      // Each 32-bit pixel holds blue in its low byte, green above it and red above that.
      capture.At(x, y) = {static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
                          static_cast<std::uint8_t>(row[x])};
    }
  }
  return capture;
}

}  // namespace velmora::window::testing
