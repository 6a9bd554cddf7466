#pragma once

#include <windows.h>

namespace velmora::window {

// A window that is a C++ object: the object's address travels with the creation message and is
// kept from WM_NCCREATE on, so every later message reaches the object. WM_PAINT and
// WM_PRINTCLIENT both paint through PaintContent, which covers the whole client area (hence no
// background erasing); every other message goes to HandleMessage.
class WindowBase {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  // Null before creation and once the window is gone, whoever destroyed it.
  HWND hwnd() const { return window_; }

 protected:
  WindowBase() = default;
  virtual ~WindowBase();

  // Registers `className` for this kind of window (a second window of the process finds it
  // registered) and creates the window; `area` is in the parent's client coordinates for a child
  // window, on the screen otherwise. False when either fails.
  bool Create(HINSTANCE instance, const char* className, const char* caption, DWORD style,
              DWORD extendedStyle, const RECT& area, HWND parent, int childId = 0);
  // Destroys the window, if it is still there, without its last messages reaching this object:
  // an object closed by its owner takes none of the steps of one closed by the player.
  void Destroy();

  virtual void PaintContent(HDC dc) = 0;
  // WM_PAINT; by default PaintContent straight onto the screen.
  virtual void Paint(HDC dc, const RECT& area);
  // Every message but painting; by default the system's handling.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

// The module a window belongs to, for the windows made inside it.
HINSTANCE InstanceOf(HWND window);

// A system control (BUTTON, EDIT, STATIC) as child `id` of `parent`.
HWND CreateControl(HWND parent, int id, const char* className, const char* text, DWORD style,
                   DWORD extendedStyle, const RECT& area);

}  // namespace velmora::window
