#include "main_window.h"

#include <windowsx.h>

#include "field_colour.h"
#include "graphical_button.h"
#include "layout.h"
#include "panels/panel_texts.h"
#include "template_pictures.h"

namespace velmora::window {
namespace {

constexpr const char* kWindowClass = "VelmoraForm1";

void CopyTemplatesInto(MemoryImage& store) {
  for (int k = 0; k < kTemplateCount; ++k) {
    const TemplatePicture picture = BuildTemplate(k);
    for (int y = 0; y < kTemplateSize; ++y) {
      std::uint32_t* row = store.Row(y) + k * kTemplateSize;
      for (int x = 0; x < kTemplateSize; ++x) {
        const Rgb c = picture[y * kTemplateSize + x];
        row[x] = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
      }
    }
  }
}

// Owner-drawn: Form1 paints face and caption itself (WM_DRAWITEM).
HWND CreateButton(HWND parent, int id, const char* caption, const RECT& area) {
  return CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                         area.left, area.top, area.right - area.left, area.bottom - area.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                         nullptr);
}

// The inner size of a box with the standard sunken border (two pixels on each side).
constexpr int kCanvasInner = (kCanvas.width / kTwipsPerPixel) - 4;

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, UniformSource& engineRandom, UniformSource& treeRandom)
    : instance_(instance),
      treeRandom_(treeRandom),
      game_(*this, engineRandom),
      background_(kClientWidth, kClientHeight),
      composed_(kClientWidth, kClientHeight),
      templates_(kTemplateSize * kTemplateCount, kTemplateSize),
      tree_(kCanvasInner, kCanvasInner),
      titleFont_(CreateSansSerif(2400)),
      scoreFont_(CreateSansSerif(2400, true)),
      buttonFont_(CreateSansSerif(825)),
      panelFont_(CreateSansSerif(1200)),
      backColour_(kStartBackground) {}

MainWindow::~MainWindow() {
  if (window_) {
    // Closed by its owner, not by the player: no message reaches a half-destroyed object and
    // no quit message is posted.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, UniformSource& engineRandom,
                                               UniformSource& treeRandom) {
  std::unique_ptr<MainWindow> form(new MainWindow(instance, engineRandom, treeRandom));
  const bool pictures = form->background_.valid() && form->composed_.valid() &&
                        form->templates_.valid() && form->tree_.valid();
  if (!pictures || !form->titleFont_ || !form->scoreFont_ || !form->buttonFont_ || !form->panelFont_)
    return nullptr;
  CopyTemplatesInto(form->templates_);

  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExA(&windowClass);  // already registered for a second window of the process

  // No caption and no border: the client area is the whole 800 x 600 window.
  CreateWindowExA(0, kWindowClass, "Velmora", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kClientWidth,
                  kClientHeight, nullptr, nullptr, instance, form.get());
  if (!form->window_ || !form->Load()) return nullptr;
  return form;
}

void MainWindow::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form && message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    form = nullptr;
  }
  return form ? form->Handle(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_PRINTCLIENT: PaintContent(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DRAWITEM:
      DrawGraphicalButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), buttonFont_.get(),
                          ToColorref(kButtonFace));
      return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_TIMER: OnTimer(); return 0;
    case WM_LBUTTONDOWN: OnLeftButtonDown(at); return 0;
    case WM_MOUSEMOVE: OnMouseMove(at); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(at); return 0;
    case WM_CAPTURECHANGED: CancelDrag(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

bool MainWindow::OnCreate() {
  for (const ButtonLayout& button : kButtons) {
    if (!CreateButton(window_, button.id, button.caption, ToPixels(ButtonRect(button))))
      return false;
  }
  // cmdGo keeps the tree's redraw behind a button nobody sees; only the program presses it.
  const RECT go = ToPixels(kGoButton);
  if (!CreateButton(window_, kGoButtonId, "Go", go)) return false;
  ShowWindow(GetDlgItem(window_, kGoButtonId), SW_HIDE);

  rulesStyle_ = {kRulesText, ToColorref(kRulesBackground), DT_LEFT, panelFont_.get()};
  informationStyle_ = {kInformationText, ToColorref(kInformationBackground), DT_CENTER, panelFont_.get()};
  rulesPanel_ = CreateTextPanel(window_, kRulesPanelId, ToPixels(kRulesPanel), &rulesStyle_);
  informationPanel_ = CreateTextPanel(window_, kInformationPanelId, ToPixels(kInformationPanel), &informationStyle_);
  canvas_ = CreateImageBox(window_, kCanvasId, ToPixels(kCanvas), &tree_);
  return rulesPanel_ && informationPanel_ && canvas_;
}

// Start-up, in the order the game has always done it.
bool MainWindow::Load() {
  game_.Form_Load();
  tree_.Fill(ToColorref(kPaleGreen));
  SetFlashColour(kStartBackground);
  DrawWindowFrame();
  CentreOnScreen();
  scores_ = ScoreWindows::Load(instance_, window_, [this](const char* file) {
    sound_.Play(file, SoundMode::Asynchronous);
  });
  if (!scores_) return false;
  tenthPlaceScore_ = scores_->ReadTenthPlaceScore();
  RedrawTree();
  // The sound switch starts on: a new SoundPlayer is on.
  sound_.Play("sounds\\sound1.wav", SoundMode::Asynchronous);
  return true;
}

void MainWindow::CentreOnScreen() {
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kClientWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kClientHeight) / 2;
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::OnCommand(int id) {
  switch (id) {
    case kStartButton: game_.cmdSpielStarten_Click(); break;
    case kAbortButton: game_.cmdSpielAbbrechen_Click(); break;
    case kSoundButton: ToggleSound(); break;
    case kFieldColourButton: ChangeFieldColour(); break;
    case kRulesButton: TogglePanel(rulesPanel_, informationPanel_); break;
    case kInformationButton: TogglePanel(informationPanel_, rulesPanel_); break;
    case kShowScoresButton: scores_->ShowList(); break;
    case kResetScoresButton: scores_->AskReset(); break;
    case kQuitButton: Quit(); break;
    case kGoButtonId: RedrawTree(); break;
    case IDCANCEL: CancelDrag(); break;  // Escape, as the message loop's dialog keys report it
  }
}

void MainWindow::OnTimer() { game_.tmrTimer_Timer(); }

void MainWindow::ChangeFieldColour() {
  Board& board = game_.board();
  const std::optional<Rgb> next = NextFieldColour(board[0].background);
  if (!next) return;
  for (int i = 0; i < kCellCount; ++i) {
    board[i].background = *next;
    CellChanged(i);
  }
}

void MainWindow::TogglePanel(HWND shown, HWND other) {
  ShowWindow(other, SW_HIDE);
  ShowWindow(shown, IsWindowVisible(shown) ? SW_HIDE : SW_SHOW);
}

void MainWindow::ToggleSound() { SetDlgItemTextA(window_, kSoundButton, sound_.Toggle()); }

void MainWindow::Quit() { DestroyWindow(window_); }

}  // namespace velmora::window
