/*
 * Builds one borderless popup window from a FormLayout and runs its controls. Create makes the
 * window centred on the screen, and only then does CreateControls add one child per layout entry,
 * all sharing one font. Any failure makes Create return null. Afterwards HandleMessage colours
 * labels and text boxes from their layout entry and draws the owner-drawn buttons. It also answers
 * the default-button query, turns a close request into hiding, and passes each clicked button's
 * identifier to the handler given at creation.
 */
#include "score_form.h"

#include "graphical_button.h"

namespace velmora::window::high_scores {
namespace {

// A control kind's window class name and the styles it always adds to those from the layout.
struct ControlClass {
  const char* name;
  DWORD style;
  DWORD extendedStyle;
};

ControlClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return {"STATIC", 0, 0};
    case ControlKind::TextBox: return {"EDIT", 0, WS_EX_CLIENTEDGE};
    case ControlKind::Button: return {"BUTTON", BS_OWNERDRAW, 0};
  }
  return {};
}

}  // namespace

ScoreForm::ScoreForm(FormLayout layout, CommandHandler onButton)
    : layout_(std::move(layout)), onButton_(std::move(onButton)) {}

std::unique_ptr<ScoreForm> ScoreForm::Create(HINSTANCE instance, HWND owner,
                                             const FormLayout& layout, CommandHandler onButton) {
  std::unique_ptr<ScoreForm> form(new ScoreForm(layout, std::move(onButton)));
  // Borderless: the window is its client area, centred on the screen.
  const int width = layout.width / kTwipsPerPixel;
  const int height = layout.height / kTwipsPerPixel;
  // Centring: on a 1920-pixel screen a 300-pixel-wide form gets left = (1920 - 300) / 2 = 810.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  // Qualified because the static Create hides the base one. The controls need the window as their
  // parent, so they come second. On either failure the unique_ptr frees the form as null is
  // returned.
  if (!form->WindowBase::Create(instance, kFormClass, layout.name, WS_POPUP | WS_CLIPCHILDREN, 0,
                                {left, top, left + width, top + height}, owner) ||
      !form->CreateControls()) {
    return nullptr;
  }
  return form;
}

bool ScoreForm::CreateControls() {
  // Kept in font_ because WM_SETFONT does not hand the font over, so it must outlive the controls
  // using it.
  font_ = CreateSansSerif(825);
  for (const ControlLayout& control : layout_.controls) {
    const ControlClass kind = ClassOf(control.kind);
    const RECT place = ToPixels(control.place);
    const DWORD style = WS_CHILD | kind.style | control.style | (control.visible ? WS_VISIBLE : 0);
    const HWND child =
        CreateControl(hwnd(), control.id, kind.name, control.text, style, kind.extendedStyle, place);
    if (!child) return false;
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }
  return true;
}

void ScoreForm::SetText(int controlId, const std::string& text) const {
  SetDlgItemTextA(hwnd(), controlId, text.c_str());
}

std::string ScoreForm::Text(int controlId) const {
  const HWND control = GetDlgItem(hwnd(), controlId);
  // Adds one character for the terminator GetWindowTextA writes. The resize keeps only the count
  // actually copied, so "Anne" gets a 5-byte buffer cut back to 4.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void ScoreForm::Show(int focusId) const {
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(GetDlgItem(hwnd(), focusId));
}

void ScoreForm::Hide() const { ShowWindow(hwnd(), SW_HIDE); }

LRESULT ScoreForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return OnControlColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      DrawGraphicalButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), font_.get(),
                          kFormBackground);
      return TRUE;
    case WM_CLOSE:
      // Alt+F4 or the taskbar's "Close": the window lives until the program ends, so that the
      // list, the name prompt and the reset question can be shown again.
      Hide();
      return 0;
    case DM_GETDEFID:
      // Enter presses the default button, as in a dialog; the dialog keyboard handling asks.
      if (layout_.defaultButton == 0) return 0;
      return MAKELRESULT(layout_.defaultButton, DC_HASDEFID);
    case WM_COMMAND:
      // Text boxes notify with other codes; the handler ignores identifiers it does not own,
      // such as IDOK from the Enter key.
      if (HIWORD(wParam) == BN_CLICKED) onButton_(LOWORD(wParam));
      return 0;
    default:
      return WindowBase::HandleMessage(message, wParam, lParam);
  }
}

void ScoreForm::PaintContent(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillSolid(dc, client, kFormBackground);
  FrameSolid(dc, client, kFrameColour);
}

LRESULT ScoreForm::OnControlColour(UINT message, HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  for (const ControlLayout& layout : layout_.controls) {
    if (layout.id != id) continue;
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, layout.background);
    // The brush must stay valid while the control paints, so it comes from the per-window cache.
    return reinterpret_cast<LRESULT>(BrushFor(layout.background));
  }
  return WindowBase::HandleMessage(message, reinterpret_cast<WPARAM>(dc),
                                   reinterpret_cast<LPARAM>(control));
}

HBRUSH ScoreForm::BrushFor(COLORREF colour) {
  // operator[] inserts an empty Brush for a new colour. It is filled once and reused on every
  // later message.
  Brush& brush = brushes_[colour];
  if (!brush) brush = Brush(CreateSolidBrush(colour));
  return brush.get();
}

}  // namespace velmora::window::high_scores
