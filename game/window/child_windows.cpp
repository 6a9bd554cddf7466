#include "child_windows.h"

namespace velmora::window {
namespace {

constexpr const char* kPanelClass = "VelmoraTextPanel";
constexpr const char* kImageBoxClass = "VelmoraImageBox";
constexpr int kPanelMargin = 2;  // as a text box keeps its text off the edge

template <class T>
T* DataOf(HWND window) {
  return reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void KeepCreateData(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

void PaintPanel(HWND window, const TextPanelStyle& style) {
  const PaintScope paint(window);
  RECT area;
  GetClientRect(window, &area);
  FillSolid(paint.dc(), area, style.background);
  InflateRect(&area, -kPanelMargin, -kPanelMargin);
  const Selection selected(paint.dc(), style.font);
  SetBkMode(paint.dc(), TRANSPARENT);
  SetTextColor(paint.dc(), RGB(0, 0, 0));
  DrawTextA(paint.dc(), style.text, -1, &area, style.alignment | DT_WORDBREAK | DT_NOPREFIX);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      KeepCreateData(window, lParam);
      break;
    case WM_PAINT:
      PaintPanel(window, *DataOf<const TextPanelStyle>(window));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      ShowWindow(window, SW_HIDE);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ImageBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      KeepCreateData(window, lParam);
      break;
    case WM_PAINT: {
      const PaintScope paint(window);
      const MemoryImage& image = *DataOf<const MemoryImage>(window);
      BitBlt(paint.dc(), 0, 0, image.width(), image.height(), image.dc(), 0, 0, SRCCOPY);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce(const char* name, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);  // a second window of the same process finds it registered
}

HWND CreateChild(const char* className, DWORD exStyle, HWND parent, int id, const RECT& area,
                 const void* data) {
  return CreateWindowExA(exStyle, className, "", WS_CHILD, area.left, area.top,
                         area.right - area.left, area.bottom - area.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleA(nullptr), const_cast<void*>(data));
}

}  // namespace

HWND CreateTextPanel(HWND parent, int id, const RECT& area, const TextPanelStyle* style) {
  RegisterOnce(kPanelClass, PanelProc);
  return CreateChild(kPanelClass, 0, parent, id, area, style);
}

HWND CreateImageBox(HWND parent, int id, const RECT& area, const MemoryImage* image) {
  RegisterOnce(kImageBoxClass, ImageBoxProc);
  const HWND box = CreateChild(kImageBoxClass, WS_EX_CLIENTEDGE, parent, id, area, image);
  if (box) ShowWindow(box, SW_SHOWNA);
  return box;
}

}  // namespace velmora::window
