/*
 * Binds Win32 windows to WindowBase objects. Create registers the class, treating an existing
 * class as success, and passes the object as the creation parameter. Procedure stores that pointer
 * in GWLP_USERDATA at WM_NCCREATE and forwards later messages to Dispatch, which handles painting
 * itself and hands every other message to HandleMessage. Destroy, or a WM_NCDESTROY the object did
 * not cause, clears the pointer, so no further message reaches the object and the window is never
 * destroyed twice. CreateControl makes child controls that are bound to no object.
 */
#include "window_base.h"

#include <utility>

#include "gdi.h"

namespace velmora::window {
namespace {

bool RegisterWindowClass(HINSTANCE instance, const char* className, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = className;
  // Registering an existing class name fails with ERROR_CLASS_ALREADY_EXISTS; accepting that lets
  // several objects and windows share one class.
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// A child window's id travels in CreateWindowEx's menu parameter.
HMENU ChildIdParam(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

}  // namespace

WindowBase::~WindowBase() { Destroy(); }

bool WindowBase::Create(HINSTANCE instance, const char* className, const char* caption, DWORD style,
                        DWORD extendedStyle, const RECT& area, HWND parent, int childId) {
  if (!RegisterWindowClass(instance, className, Procedure)) return false;
  // Procedure records the window in this object when it is first called.
  CreateWindowExA(extendedStyle, className, caption, style, area.left, area.top,
                  area.right - area.left, area.bottom - area.top, parent, ChildIdParam(childId),
                  instance, this);
  // window_ is set by Procedure during CreateWindowExA; it stays null if creation failed.
  return window_ != nullptr;
}

void WindowBase::Destroy() {
  if (!window_) return;
  // Unbinding first sends the messages raised during DestroyWindow to DefWindowProcA, not to this
  // object; when called from the destructor, the derived parts are already gone.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(std::exchange(window_, nullptr));
}

// The default ignores the update rectangle and repaints all content.
void WindowBase::Paint(HDC dc, const RECT&) { PaintContent(dc); }

LRESULT WindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_NCCREATE find no pointer and go to DefWindowProcA.
  if (message == WM_NCCREATE) {
    auto* creating = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    creating->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
  }
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && message == WM_NCDESTROY) {
    // Gone without the object's doing (its parent or owner went, the thread ended): the object
    // must not destroy it again.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    self = nullptr;
  }
  return self ? self->Dispatch(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT WindowBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // PaintScope's BeginPaint validates the update region even if Paint draws nothing, so
      // WM_PAINT is not sent again.
      const PaintScope paint(window_);
      Paint(paint.dc(), paint.area());
      return 0;
    }
    // Paints into the DC supplied in wParam, without BeginPaint.
    case WM_PRINTCLIENT: PaintContent(reinterpret_cast<HDC>(wParam)); return 0;
    // The class has no background brush; returning 1 reports the background as erased, leaving all
    // painting to Paint.
    case WM_ERASEBKGND: return 1;
  }
  return HandleMessage(message, wParam, lParam);
}

HINSTANCE InstanceOf(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

HWND CreateControl(HWND parent, int id, const char* className, const char* text, DWORD style,
                   DWORD extendedStyle, const RECT& area) {
  // No object is passed, so these controls keep their own class procedure and never reach
  // WindowBase::Procedure.
  return CreateWindowExA(extendedStyle, className, text, style, area.left, area.top,
                         area.right - area.left, area.bottom - area.top, parent, ChildIdParam(id),
                         InstanceOf(parent), nullptr);
}

}  // namespace velmora::window
