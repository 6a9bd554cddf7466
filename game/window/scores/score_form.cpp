#include "score_form.h"

#include "graphical_button.h"

namespace velmora::window::high_scores {
namespace {

constexpr RECT ToPixels(TwipRect r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, (r.left + r.width) / kTwipsPerPixel,
          (r.top + r.height) / kTwipsPerPixel};
}

bool RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kFormClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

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
  if (!RegisterFormClass(instance, &ScoreForm::WindowProc)) return nullptr;
  std::unique_ptr<ScoreForm> form(new ScoreForm(layout, std::move(onButton)));
  // Borderless: the window is its client area, centred on the screen.
  const int width = layout.width / kTwipsPerPixel;
  const int height = layout.height / kTwipsPerPixel;
  // WindowProc records the window in the form when it is first called.
  const HWND window = CreateWindowExA(
      0, kFormClass, layout.name, WS_POPUP | WS_CLIPCHILDREN,
      (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
      width, height, owner, nullptr, instance, form.get());
  if (!window) return nullptr;
  if (!form->CreateControls(instance)) return nullptr;
  return form;
}

ScoreForm::~ScoreForm() {
  if (window_) DestroyWindow(window_);
}

bool ScoreForm::CreateControls(HINSTANCE instance) {
  // MS Sans Serif 8.25 pt: 11 pixels at 96 dpi.
  font_.reset(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
  for (const ControlLayout& control : layout_.controls) {
    const ControlClass kind = ClassOf(control.kind);
    const RECT place = ToPixels(control.place);
    const DWORD style = WS_CHILD | kind.style | control.style | (control.visible ? WS_VISIBLE : 0);
    const HWND child = CreateWindowExA(
        kind.extendedStyle, kind.name, control.text, style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    if (!child) return false;
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }
  return true;
}

void ScoreForm::SetText(int controlId, const std::string& text) const {
  SetDlgItemTextA(window_, controlId, text.c_str());
}

std::string ScoreForm::Text(int controlId) const {
  const HWND control = GetDlgItem(window_, controlId);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void ScoreForm::Show(int focusId) const {
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(GetDlgItem(window_, focusId));
}

void ScoreForm::Hide() const { ShowWindow(window_, SW_HIDE); }

LRESULT CALLBACK ScoreForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* creating = static_cast<ScoreForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    creating->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
  }
  auto* form = reinterpret_cast<ScoreForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form && message == WM_NCDESTROY) {
    // Gone without the form's doing (the thread ended): the form must not destroy it again.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    form = nullptr;
  }
  if (!form) return DefWindowProcA(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT ScoreForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // PaintContent covers the whole client area
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window_, &paint);
      PaintContent(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintContent(reinterpret_cast<HDC>(wParam));
      return 0;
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
      return DefWindowProcA(window_, message, wParam, lParam);
  }
}

void ScoreForm::PaintContent(HDC dc) const {
  RECT client;
  GetClientRect(window_, &client);
  const GdiObject<HBRUSH> background(CreateSolidBrush(kFormBackground));
  const GdiObject<HBRUSH> frame(CreateSolidBrush(kFrameColour));
  FillRect(dc, &client, background.get());
  FrameRect(dc, &client, frame.get());
}

LRESULT ScoreForm::OnControlColour(UINT message, HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  for (const ControlLayout& layout : layout_.controls) {
    if (layout.id != id) continue;
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, layout.background);
    return reinterpret_cast<LRESULT>(BrushFor(layout.background));
  }
  return DefWindowProcA(window_, message, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(control));
}

HBRUSH ScoreForm::BrushFor(COLORREF colour) {
  GdiObject<HBRUSH>& brush = brushes_[colour];
  if (!brush) brush.reset(CreateSolidBrush(colour));
  return brush.get();
}

}  // namespace velmora::window::high_scores
