// Form1 driven by mouse and keyboard messages: the game's commands, drag and drop, the timer and
// the buttons of the right-hand column.
#include "layout.h"
#include "window_fixture.h"

namespace velmora::window::testing {
namespace {

using velmora::testing::BoardText;
using velmora::testing::ColourU;
using velmora::testing::CountFree;
using velmora::testing::EightU;
using velmora::testing::PositionU;
using velmora::testing::Rows;
using velmora::testing::SetBoard;

// Colour expected on the background, the erased frame and the title while a square's flash lasts.
// kAfterFlash is expected at the same places once the timer tick has ended it.
constexpr Rgb kFlash{240, 240, 70};
constexpr Rgb kAfterFlash{0, 127, 0};

bool Visible(HWND window) { return IsWindowVisible(window) != FALSE; }

// Reads at most 127 characters plus the terminator. Every caption checked here is shorter.
std::string Text(HWND window) {
  char text[128];
  GetWindowTextA(window, text, sizeof text);
  return text;
}

TEST_F(WindowTest, StartPlacesThreeCellsAndAbortEmptiesTheBoardAndFocusesStart) {
  // Each cell takes a colour draw and then a position draw. Colours 0, 2 and 7 land as R, Y and J
  // at cells 0, 40 and 80. Start must use exactly these six draws, which the check on Left()
  // confirms.
  random.Push({ColourU(0), PositionU(0), ColourU(2), PositionU(40), ColourU(7), PositionU(80)});
  Click(kStartButton);
  EXPECT_EQ(BoardText(board()), Rows("R........ ......... ......... ......... ....Y.... "
                                     "......... ......... ......... ........J"));
  EXPECT_FALSE(Visible(Control(kStartButton)));
  EXPECT_EQ(random.Left(), 0u);

  // As at the end of a game: every cell disabled.
  board().SetAllEnabled(false);
  // Alt+T is the abort button's mnemonic. It must both empty the board and re-enable every cell
  // that the end of a game disabled.
  PressAlt('T');
  EXPECT_EQ(CountFree(board()), 81);
  for (int i = 0; i < 81; ++i) ASSERT_TRUE(board()[i].enabled) << "cell " << i;
  EXPECT_EQ(form->game().score(), 0);
  EXPECT_TRUE(Visible(Control(kStartButton)));
  EXPECT_EQ(GetFocus(), Control(kStartButton));
  const Capture shot = Shoot();
  EXPECT_EQ(shot.At(CellCentre(0).x, CellCentre(0).y), kInitialFieldColour);
}

// One drag, from the press on a cell to the release, and what it leaves on the board.
struct DragCase {
  const char* name;
  int from;
  POINT releaseAt;
  // VK_ESCAPE and WM_CAPTURECHANGED have different values, so one field can select either
  // interruption.
  UINT interruption;  // 0, VK_ESCAPE, or WM_CAPTURECHANGED for a lost capture
  bool turnRuns;
  const char* after;
};

TEST_F(WindowTest, DragMovesOnlyOntoAnAcceptingCellAndEveryDropIsATurn) {
  // Cell 72 holds the blocker X, and cell 1 has never held a picture. Cell 40 is disabled before
  // each case.
  const char* before = "R.Y...... ......... ......... ......... ......... ......... ......... ......... X.......B";
  // Cell 0 spans x 37 to 98, so x 99 is the one-pixel gap before cell 1. A drop onto an occupied
  // cell changes nothing, but it still counts as a turn and adds the three green cells at 70, 71
  // and 76.
  const DragCase cases[] = {
      {"onto an empty cell", 0, CellCentre(1), 0, true,
       ".RY...... ......... ......... ......... ......... ......... ......... .......GG X...G...B"},
      {"onto an occupied cell", 0, CellCentre(2), 0, true,
       "R.Y...... ......... ......... ......... ......... ......... ......... .......GG X...G...B"},
      {"onto a gap between cells", 0, {99, 40}, 0, false, before},
      {"onto the title", 0, {650, 40}, 0, false, before},
      {"onto a disabled cell", 0, CellCentre(40), 0, false, before},
      {"cancelled by Escape", 0, CellCentre(1), VK_ESCAPE, false, before},
      {"cancelled by a lost capture", 0, CellCentre(1), WM_CAPTURECHANGED, false, before},
      {"from a blocker", 72, CellCentre(73), 0, false, before},
      {"from a never-filled empty cell", 1, CellCentre(3), 0, false, before},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoard(board(), before);
    board().SetAllEnabled(true);
    board()[40].enabled = false;
    // Draws are queued only for cases whose drop runs a turn. Otherwise leftover values would
    // break the check on Left() further down.
    if (c.turnRuns) {
      // Three green cells and no chance event.
      random.Push({ColourU(3), PositionU(70), ColourU(3), PositionU(71), ColourU(3), PositionU(76)});
      random.Push({0.0, 0.0, 0.0, 0.0});
    }
    MouseDown(CellCentre(c.from));
    // The last move stops 3 pixels up and left of the release point. For the gap case, that point
    // (96, 37) lies inside cell 0, so the outcome must come from the release position.
    MouseMove({c.releaseAt.x - 3, c.releaseAt.y - 3});
    if (c.interruption == VK_ESCAPE) PressKey(VK_ESCAPE);
    if (c.interruption == WM_CAPTURECHANGED) {
      // Taking the capture away sends WM_CAPTURECHANGED to the form. Settle lets the form handle
      // it before the release arrives.
      ReleaseCapture();
      Settle();
    }
    MouseUp(c.releaseAt);
    EXPECT_EQ(BoardText(board()), Rows(c.after));
    EXPECT_EQ(random.Left(), 0u) << "the turn's draws";
    // Every case, whether it completes, is cancelled or is refused, must leave the mouse
    // uncaptured.
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(WindowTest, DraggedPictureFollowsTheMouse) {
  SetBoard(board(), "R........ ......... ......... ......... ......... ......... ......... ......... .........");
  // SetBoard changes only the board. CellChanged makes the form take up cell 0's picture so that
  // there is something to drag.
  form->CellChanged(0);
  MouseDown({40, 20});  // 3 pixels into cell 0 from its top-left corner
  // The press was 3 pixels into the cell, so the picture's corner sits at (300, 400). Its top ring
  // there is red lightened by 160/255: green becomes (0·95 + 255·160 + 127)/255 = 160.
  MouseMove({303, 403});
  const Capture dragging = Shoot();
  EXPECT_EQ(dragging.At(300 + 30, 400 + 30), (Rgb{255, 0, 0})) << "the picture under the mouse";
  EXPECT_EQ(dragging.At(300 + 30, 400), (Rgb{255, 160, 160})) << "with its bevel";
  PressKey(VK_ESCAPE);
  const Capture after = Shoot();
  EXPECT_EQ(after.At(330, 430), kInitialFieldColour) << "gone after the drag";
}

TEST_F(WindowTest, ClickDuringTheTreeRedrawOfAScoringRunsAfterTheScoring) {
  random.Push({ColourU(0), PositionU(0), ColourU(2), PositionU(40), ColourU(7), PositionU(80)});
  Click(kStartButton);
  // Cells 0, 9, 18 and 27 are red. Dropping cell 5's red on cell 36 completes the first column
  // with five reds.
  SetBoard(board(), "R....R... R........ R........ R........ ......... ......... ......... ......... ........B");
  MouseDown(CellCentre(5));
  // A click on "&Terminer la partie" waits in the queue while the drop completes a column.
  const HWND abort = Control(kAbortButton);
  PostMessageA(abort, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(abort, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // SendMessageA delivers the release at once, ahead of the two posted messages. The abort click
  // is therefore already waiting in the queue when scoring starts.
  SendMessageA(form->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(CellCentre(36).x, CellCentre(36).y));
  // The scoring ran to its end on the board it started with.
  EXPECT_EQ(form->game().score(), 4);
  EXPECT_EQ(BoardText(board()), Rows("......... ......... ......... ......... ......... ......... ......... ......... ........B"));
  EXPECT_FALSE(Visible(Control(kStartButton)));
  // Then the click.
  Settle();
  EXPECT_EQ(form->game().score(), 0);
  EXPECT_EQ(CountFree(board()), 81);
  EXPECT_TRUE(Visible(Control(kStartButton)));
}

TEST_F(WindowTest, SquareFlashesWindowAndTitleUntilTheTimerTick) {
  // Reds at 0–1, 9–11 and 18–20 become a 3×3 square once cell 80's red is dropped on cell 2.
  SetBoard(board(), "RR....... RRR...... RRR...... ......... ......... ......... ......... ......... .......BR");
  random.Push(EightU(5));  // the square's vanish takes the blue cells
  DragCell(80, 2);
  EXPECT_EQ(form->game().score(), 17);
  const Capture flash = Shoot();
  const POINT blue = CellCentre(79);
  for (POINT p : {POINT{20, 300}, POINT{0, 300}, POINT{700, 590}, POINT{ToPixels(kTitle).left, ToPixels(kTitle).top}})
    EXPECT_EQ(flash.At(p.x, p.y), kFlash) << "(" << p.x << "," << p.y << "): background, frame erased, title";
  EXPECT_EQ(flash.At(blue.x - 20, blue.y).r, 255) << "flames";

  const DWORD start = GetTickCount();
  // Polls every 20 ms, letting Settle dispatch the timer message, until cell 79 is emptied or 3
  // seconds pass. The unsigned subtraction stays correct across a tick-count wraparound.
  while (board()[79].HasPicture() && GetTickCount() - start < 3000) {
    Sleep(20);
    Settle();
  }
  const Capture after = Shoot();
  EXPECT_EQ(after.At(20, 300), kAfterFlash);
  EXPECT_EQ(after.At(ToPixels(kTitle).left, ToPixels(kTitle).top), kAfterFlash);
  // The frame's outermost left line and bottom line, as ExpectedFrame draws them.
  EXPECT_EQ(after.At(0, 300), (Rgb{0, 245, 0})) << "frame drawn again";
  EXPECT_EQ(after.At(700, 599), (Rgb{0, 5, 0}));
  EXPECT_EQ(after.At(blue.x, blue.y), kInitialFieldColour);
}

TEST_F(WindowTest, SixColourPressesComeBackToTheFirstColour) {
  SetBoard(board(), "R........ ......... ......... ......... ......... ......... ......... ......... .........");
  form->CellChanged(0);
  // The sixth press brings back the pale green that empty cells show at the start.
  const Rgb cycle[] = {{255, 255, 255}, {230, 230, 230}, {195, 195, 195}, {0, 0, 0}, {255, 230, 230}, {230, 255, 230}};
  for (const Rgb& expected : cycle) {
    PressAlt('C');
    const Capture shot = Shoot();
    EXPECT_EQ(shot.At(CellCentre(40).x, CellCentre(40).y), expected);
    EXPECT_EQ(shot.At(CellCentre(80).x, CellCentre(80).y), expected);
    EXPECT_EQ(shot.At(CellCentre(0).x, CellCentre(0).y), (Rgb{255, 0, 0})) << "a tile keeps its look";
  }
}

TEST_F(WindowTest, PanelsToggleReplaceEachOtherAndHideOnAClick) {
  const HWND rules = Control(kRulesPanelId), information = Control(kInformationPanelId);
  struct Step {
    char key;  // Alt+letter, or 0 for a click on the visible panel
    bool rulesShown, informationShown;
  };
  const Step steps[] = {{'J', true, false}, {'I', false, true}, {'J', true, false}, {'J', false, false},
                        {'I', false, true}, {0, false, false},  {'J', true, false}, {0, false, false}};
  for (const Step& step : steps) {
    if (step.key) {
      PressAlt(step.key);
    } else {
      const HWND shown = Visible(rules) ? rules : information;
      PostMessageA(shown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
      PostMessageA(shown, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
      Settle();
    }
    // A click step is labelled '*' in the failure message.
    EXPECT_EQ(Visible(rules), step.rulesShown) << "after " << (step.key ? step.key : '*');
    EXPECT_EQ(Visible(information), step.informationShown) << "after " << (step.key ? step.key : '*');
  }
  // A shown panel covers the whole board.
  PressAlt('I');
  const Capture shot = Shoot();
  // Corners of the four corner cells show the panel colour, so it spans the whole board.
  for (int i : {0, 8, 72, 80}) {
    const RECT cell = CellRect(i);
    for (POINT corner : {POINT{cell.left, cell.top}, POINT{cell.right - 1, cell.bottom - 1}})
      EXPECT_EQ(shot.At(corner.x, corner.y), (Rgb{192, 255, 192})) << "cell " << i;
  }
}

TEST_F(WindowTest, CaptionsAreWindows1252AndTheSoundSwitchFlips) {
  const std::pair<int, const char*> captions[] = {
      {kStartButton, "&Nouvelle partie"},    {kAbortButton, "&Terminer la partie"},
      {kSoundButton, "E&liminer le son"},    {kFieldColourButton, "&Changer couleur"},
      {kRulesButton, "R\xE8gles du &Jeu"},   {kInformationButton, "&Information"},
      {kShowScoresButton, "Indiquer &score"}, {kResetScoresButton, "&Renouveler score"},
      {kQuitButton, "&Quitter"}};
  for (const auto& [id, caption] : captions) EXPECT_EQ(Text(Control(id)), caption);

  const char* flips[] = {"&Son", "&Eliminer le son", "&Son", "&Eliminer le son"};
  for (const char* expected : flips) {
    Click(kSoundButton);
    EXPECT_EQ(Text(Control(kSoundButton)), expected);
  }
}

TEST_F(WindowTest, QuitEndsAtOnce) {
  random.Push({ColourU(0), PositionU(0), ColourU(2), PositionU(40), ColourU(7), PositionU(80)});
  Click(kStartButton);
  const HWND window = form->hwnd();
  PressAlt('Q');
  EXPECT_FALSE(IsWindow(window));
  // Set by Settle when the message loop reports that a quit message was posted.
  EXPECT_TRUE(quitPosted);
}

}  // namespace
}  // namespace velmora::window::testing
