// The high score windows reached through the real game: Form1 with its engine, its message loop
// and its buttons, P1.dat in a folder of the test's own.
#include <windows.h>

#include <string>

#include "form_layouts.h"
#include "high_score_entry.h"
#include "layout.h"
#include "scratch_folder.h"
#include "window_fixture.h"

namespace velmora::window::testing {
namespace {

using high_scores::kFormClass;
using high_scores::kNameBox;
using high_scores::ListColumn;
using high_scores::RowCellId;
using scores::testing::ReadBytes;
using scores::testing::ScratchFolder;
using velmora::testing::ColourU;
using velmora::testing::PositionU;
using velmora::testing::SetBoard;

// No band and no square anywhere: colour (3 · row + column) mod 7.
std::string NoMatchBoard() {
  std::string rows;
  for (int i = 0; i < 81; ++i) rows += "ROYGCBM"[(3 * (i / 9) + i % 9) % 7];
  return rows;
}

std::string Text(HWND control) {
  char text[64] = {};
  GetWindowTextA(control, text, sizeof text);
  return text;
}

// A left click from the mouse at a point of Form1's client area, through the system's input
// queue: unlike a posted message it activates the window it lands on.
void MouseClick(HWND form, POINT at) {
  ClientToScreen(form, &at);
  SetCursorPos(at.x, at.y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
}

// The top-level window that shows at the centre of `window`.
HWND TopWindowOver(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  return GetAncestor(WindowFromPoint(centre), GA_ROOT);
}

// Form1 started in an empty folder: no P1.dat, so the tenth place holds 0.
class GameEndTest : public WindowTest {
 protected:
  void SetUp() override {
    GetCurrentDirectoryA(sizeof startFolder_, startFolder_);
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().string().c_str()));
    WindowTest::SetUp();
  }
  void TearDown() override {
    form.reset();
    SetCurrentDirectoryA(startFolder_);
  }

  void StartGame() {
    random.Push({ColourU(0), PositionU(0), ColourU(2), PositionU(40), ColourU(7), PositionU(80)});
    Click(kStartButton);
  }

  void SetCells(const std::string& rows) {
    SetBoard(board(), rows);
    board().SetAllEnabled(true);
  }

  ScratchFolder folder_;
  char startFolder_[MAX_PATH] = {};
};

TEST_F(GameEndTest, FinishedGamesScoreIsEnteredEvenAfterANewGameStarted) {
  const HWND prompt = FindWindowA(kFormClass, "Form3");
  const HWND list = FindWindowA(kFormClass, "Form2");
  ASSERT_TRUE(prompt && list);
  StartGame();

  // Four points: a magenta dropped onto the free end of four magentas makes a band.
  std::string rows = NoMatchBoard();
  rows.replace(72, 5, ".MMMM");
  SetCells(rows);
  DragCell(6, 72);
  ASSERT_EQ(form->game().score(), 4);
  EXPECT_FALSE(IsWindowVisible(prompt));

  // The last move: red moves on, and the two new cells fill the cells left free; nothing is found.
  rows = NoMatchBoard();
  rows[1] = '.';
  rows[2] = '.';
  SetCells(rows);
  random.Push({ColourU(1), PositionU(0), ColourU(0), PositionU(2)});
  DragCell(0, 1);
  ASSERT_TRUE(form->game().gameEnded());
  EXPECT_TRUE(IsWindowVisible(prompt)) << "4 beats the empty list's tenth place";
  EXPECT_EQ(GetFocus(), GetDlgItem(prompt, kNameBox));

  // The prompt belongs to Form1: it stays in front when Form1 comes forward, and stays out of
  // the taskbar. (Wine without a window manager lets the X server stack a clicked window over
  // all others, so the stacking is checked by bringing Form1 forward through the system.)
  SetWindowPos(form->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Settle();
  EXPECT_EQ(TopWindowOver(prompt), prompt);
  EXPECT_EQ(GetWindow(prompt, GW_OWNER), form->hwnd());
  EXPECT_EQ(GetWindow(list, GW_OWNER), form->hwnd());
  EXPECT_EQ(GetWindow(FindWindowA(kFormClass, "Form4"), GW_OWNER), form->hwnd());

  // A click on the board activates Form1 and leaves the prompt open.
  MouseClick(form->hwnd(), CellCentre(0));
  for (int i = 0; i < 10; ++i) {
    Sleep(20);
    Settle();
  }
  EXPECT_EQ(GetForegroundWindow(), form->hwnd());
  EXPECT_TRUE(IsWindowVisible(prompt));

  // The player ends the finished game and starts another before giving the name.
  Click(kAbortButton);
  StartGame();
  ASSERT_EQ(form->game().score(), 0);
  ASSERT_TRUE(IsWindowVisible(prompt)) << "the prompt is not modal and stays open";

  SetFocus(GetDlgItem(prompt, kNameBox));
  for (char c : std::string("Anne")) SendMessageA(GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
  PressKey(VK_RETURN);  // presses "&Continuer"

  EXPECT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(Text(GetDlgItem(list, RowCellId(0, ListColumn::Score))), "4");
  EXPECT_EQ(Text(GetDlgItem(list, RowCellId(0, ListColumn::Name))), scores::FitField("Anne", 20));
  const std::vector<std::uint8_t> file = ReadBytes("P1.dat");
  ASSERT_EQ(file.size(), scores::kTableSize);
  EXPECT_EQ(file[0], 4);
  EXPECT_EQ(file[1], 0);
}

}  // namespace
}  // namespace velmora::window::testing
