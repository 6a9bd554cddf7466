// One of the high score windows: borderless, centred on the screen, pale green with a black
// one-pixel frame, its controls built from a FormLayout. Created hidden; shown and hidden, never
// destroyed before the program ends (a close request hides it). What its buttons do is the owner's business. Tab, Space and
// the Alt+letter mnemonics come from the program's message loop, which hands every window's keys
// to the dialog keyboard handling.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "form_layouts.h"
#include "gdi.h"
#include "window_base.h"

namespace velmora::window::high_scores {

class ScoreForm final : public WindowBase {
 public:
  using CommandHandler = std::function<void(int controlId)>;

  // Null when the window or one of its controls cannot be created. An `owner` keeps the form
  // in front of it and out of the taskbar.
  static std::unique_ptr<ScoreForm> Create(HINSTANCE instance, HWND owner, const FormLayout& layout,
                                           CommandHandler onButton);
  void SetText(int controlId, const std::string& text) const;
  std::string Text(int controlId) const;
  // Shows the window without making it modal and gives `focusId` the keyboard focus.
  void Show(int focusId) const;
  void Hide() const;

 private:
  ScoreForm(FormLayout layout, CommandHandler onButton);
  bool CreateControls();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintContent(HDC dc) override;
  LRESULT OnControlColour(UINT message, HDC dc, HWND control);
  HBRUSH BrushFor(COLORREF colour);

  FormLayout layout_;
  CommandHandler onButton_;
  Font font_;
  std::map<COLORREF, Brush> brushes_;
};

}  // namespace velmora::window::high_scores
