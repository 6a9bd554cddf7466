/*
 * Builds Form1 and turns its window messages into engine calls. Create checks the pictures and
 * fonts the private constructor made, fills the template strip, creates the borderless window,
 * whose WM_CREATE adds buttons, panels and canvas, and then runs Load. HandleMessage then forwards
 * commands, timer ticks and drags to the Game member or local handlers, and the engine answers
 * through this object's WindowServices methods.
 */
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

// Packs each template's pixels as 0x00RRGGBB into one strip, template k starting at column k *
// kTemplateSize, the offset BlitTemplate copies from.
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
  return CreateControl(parent, id, "BUTTON", caption,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, area);
}

// The inner size of a box with the standard sunken border (two pixels on each side).
constexpr int kCanvasInner = (kCanvas.width / kTwipsPerPixel) - 4;

}  // namespace

// Members start in declaration order, not this list's: the fonts exist before the panels copy
// panelFont_'s handle, and tree_ before canvas_ binds to it. game_ receives *this before any
// picture or window is made, so it must not draw through it yet.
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
      rulesPanel_({kRulesText, ToColorref(kRulesBackground), DT_LEFT, panelFont_.get()}),
      informationPanel_({kInformationText, ToColorref(kInformationBackground), DT_CENTER,
                         panelFont_.get()}),
      canvas_(tree_),
      backColour_(kStartBackground) {}

// Closed by its owner, not by the player: no quit message is posted, and the window goes before
// the score windows, panels and pictures it owns.
MainWindow::~MainWindow() { Destroy(); }

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, UniformSource& engineRandom,
                                               UniformSource& treeRandom) {
  // Plain new, since make_unique cannot reach the private constructor.
  std::unique_ptr<MainWindow> form(new MainWindow(instance, engineRandom, treeRandom));
  // A picture or font that failed makes Create return null before any window exists; the
  // unique_ptr frees what was built.
  const bool pictures = form->background_.valid() && form->composed_.valid() &&
                        form->templates_.valid() && form->tree_.valid();
  if (!pictures || !form->titleFont_ || !form->scoreFont_ || !form->buttonFont_ || !form->panelFont_)
    return nullptr;
  CopyTemplatesInto(form->templates_);

  // No caption and no border: the client area is the whole 800 x 600 window.
  if (!form->WindowBase::Create(instance, kWindowClass, "Velmora", WS_POPUP | WS_CLIPCHILDREN, 0,
                                {0, 0, kClientWidth, kClientHeight}, nullptr) ||
      !form->Load()) {
    return nullptr;
  }
  return form;
}

void MainWindow::Show(int showCommand) {
  ShowWindow(hwnd(), showCommand);
  UpdateWindow(hwnd());
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Decoded for every message; only the mouse cases read it. Signed, so points left of or above
  // the client area stay negative.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    // Returning -1 from WM_CREATE makes window creation fail, so a missing button, panel or canvas
    // aborts Create.
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_DRAWITEM:
      DrawGraphicalButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), buttonFont_.get(),
                          ToColorref(kButtonFace));
      return TRUE;
    // Only the control id is used; the notification code in the high word is not checked.
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_TIMER: OnTimer(); return 0;
    case WM_LBUTTONDOWN: OnLeftButtonDown(at); return 0;
    case WM_MOUSEMOVE: OnMouseMove(at); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(at); return 0;
    // Capture taken by another window mid-drag ends the drag with no drop.
    case WM_CAPTURECHANGED: CancelDrag(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return WindowBase::HandleMessage(message, wParam, lParam);
}

bool MainWindow::OnCreate() {
  for (const ButtonLayout& button : kButtons) {
    if (!CreateButton(hwnd(), button.id, button.caption, ToPixels(ButtonRect(button))))
      return false;
  }
  // cmdGo keeps the tree's redraw behind a button nobody sees; only the program presses it.
  const RECT go = ToPixels(kGoButton);
  if (!CreateButton(hwnd(), kGoButtonId, "Go", go)) return false;
  // Hidden after creation, as CreateButton always sets WS_VISIBLE.
  ShowWindow(GetDlgItem(hwnd(), kGoButtonId), SW_HIDE);

  return rulesPanel_.Create(hwnd(), kRulesPanelId, ToPixels(kRulesPanel)) &&
         informationPanel_.Create(hwnd(), kInformationPanelId, ToPixels(kInformationPanel)) &&
         canvas_.Create(hwnd(), kCanvasId, ToPixels(kCanvas));
}

// Start-up, in the order the game has always done it.
bool MainWindow::Load() {
  game_.Form_Load();
  tree_.Fill(ToColorref(kPaleGreen));
  SetFlashColour(kStartBackground);
  DrawWindowFrame();
  CentreOnScreen();
  // The score windows play their sounds through this window's player, always asynchronously.
  scores_ = ScoreWindows::Load(instance_, hwnd(), [this](const char* file) {
    sound_.Play(file, SoundMode::Asynchronous);
  });
  // Start-up fails without score windows, so the commands below use scores_ without a null check.
  if (!scores_) return false;
  // Read once and kept in tenthPlaceScore_ for later.
  tenthPlaceScore_ = scores_->ReadTenthPlaceScore();
  RedrawTree();
  // The sound switch starts on: a new SoundPlayer is on.
  sound_.Play("sounds\\sound1.wav", SoundMode::Asynchronous);
  return true;
}

void MainWindow::CentreOnScreen() {
  // Centres on the primary screen: on 1920 x 1080 the window goes to (560, 240); on a screen
  // smaller than 800 x 600 the offset turns negative.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kClientWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kClientHeight) / 2;
  SetWindowPos(hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
  // Cell 0 stands for every cell, since this loop sets all alike; a colour outside the cycle
  // leaves the board unchanged.
  const std::optional<Rgb> next = NextFieldColour(board[0].background);
  if (!next) return;
  for (int i = 0; i < kCellCount; ++i) {
    board[i].background = *next;
    // Reported per cell, the same report the engine makes for its own changes.
    CellChanged(i);
  }
}

void MainWindow::TogglePanel(const TextPanel& shown, const TextPanel& other) {
  // The other panel hides first, so at most one of the two is shown; the chosen one flips between
  // shown and hidden.
  ShowWindow(other.hwnd(), SW_HIDE);
  ShowWindow(shown.hwnd(), IsWindowVisible(shown.hwnd()) ? SW_HIDE : SW_SHOW);
}

// Toggle flips the switch and its result becomes the button's caption.
void MainWindow::ToggleSound() { SetDlgItemTextA(hwnd(), kSoundButton, sound_.Toggle()); }

// Destroying the window brings WM_DESTROY, which posts the quit message that ends the loop.
void MainWindow::Quit() { DestroyWindow(hwnd()); }

}  // namespace velmora::window
