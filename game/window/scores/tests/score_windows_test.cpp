// The high score windows under Wine, driven through real window messages: the name prompt after
// a qualifying game, the list, the reset question, their keyboard, and what reaches P1.dat.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "form_layouts.h"
#include "high_score_entry.h"
#include "message_loop.h"
#include "score_windows.h"
#include "scratch_folder.h"

namespace velmora::window::high_scores {
namespace {

using scores::testing::Bytes;
using scores::testing::ReadBytes;
using scores::testing::ScratchFolder;
using scores::testing::WriteBytes;

// Waiting messages go where the program's own loop sends them, keys through the dialog keyboard
// handling of their top-level window.
void PumpMessages() { HandlePendingMessages(); }

// A key pressed and released on the focused control, through the thread's message queue.
void PressKey(WORD key) {
  // Posting rather than sending lets HandlePendingMessages apply the dialog keyboard handling to
  // the key. The key-down lParam holds a repeat count of 1; the key-up adds bits 30 and 31,
  // meaning the key was down and is being released.
  const HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 1);
  PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
  PumpMessages();
}

// Alt and a letter: the mnemonic of a caption.
void PressAlt(char letter) {
  // The lParam has a repeat count of 1 and bit 29, the context code for a key pressed while Alt is
  // held; the release adds bits 30 and 31. The letter is sent as its virtual key code, which for A
  // to Z is the capital letter, so callers pass capitals such as 'N'.
  const LPARAM altDown = 1 | (1 << 29);
  PostMessageA(GetFocus(), WM_SYSKEYDOWN, static_cast<WPARAM>(letter), altDown);
  PostMessageA(GetFocus(), WM_SYSKEYUP, static_cast<WPARAM>(letter), altDown | (3u << 30));
  PumpMessages();
}

// Alt+F4 from the keyboard, through the system's input queue to the window with the focus.
void PressAltF4() {
  // Alt goes down first and comes up last, so F4 arrives while Alt is held; each stroke also
  // carries the scan code mapped from its virtual key.
  const std::pair<WORD, DWORD> strokes[] = {
      {VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
  std::vector<INPUT> inputs;
  for (const auto& [key, flags] : strokes) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // The keys reach the thread's queue through the window server, not at once.
  for (int i = 0; i < 10; ++i) {
    // Ten rounds of 20 ms give the input about 200 ms to arrive, with a pump after each wait.
    Sleep(20);
    PumpMessages();
  }
}

// Text longer than 255 characters is cut off, and the zeroed buffer turns a failed read into an
// empty string.
std::string Text(HWND control) {
  char text[256] = {};
  GetWindowTextA(control, text, sizeof text);
  return text;
}

// Answers a message box as soon as it appears and keeps its text.
std::vector<std::string> messageBoxTexts;
// Only a visible window of the dialog class "#32770" counts. Its text comes from the control with
// id 0xFFFF, then IDOK is posted to close it. Returning FALSE ends the enumeration, so each timer
// tick answers at most one box.
BOOL CALLBACK AnswerIfMessageBox(HWND window, LPARAM) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::string(className) != "#32770" || !IsWindowVisible(window)) return TRUE;
  messageBoxTexts.push_back(Text(GetDlgItem(window, 0xFFFF)));
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}
// A thread timer is dispatched from whatever message loop is running, including a message box's
// modal loop, so this runs while the code under test waits for an answer.
void CALLBACK AnswerMessageBoxes(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), AnswerIfMessageBox, 0);
}

class ScoreWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryA(sizeof startFolder_, startFolder_);
    // Switching into the scratch folder makes relative paths such as "P1.dat" and the sound paths
    // point into it.
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().string().c_str()));
    windows_ = ScoreWindows::Load(GetModuleHandleA(nullptr), nullptr,
                                  [this](const char* file) { sounds_.push_back(file); });
    ASSERT_NE(windows_, nullptr);
    // The captions Form2, Form3 and Form4 pick the list, the name prompt and the reset question.
    // Load must already have created all three, or the ASSERT stops the test.
    list_ = FindWindowA(kFormClass, "Form2");
    prompt_ = FindWindowA(kFormClass, "Form3");
    question_ = FindWindowA(kFormClass, "Form4");
    ASSERT_TRUE(list_ && prompt_ && question_);
  }

  void TearDown() override {
    // The windows are destroyed before the directory is restored. Both happen before folder_'s
    // destructor runs, so the folder is no longer the current directory when it is removed.
    windows_.reset();
    SetCurrentDirectoryA(startFolder_);
  }

  void Click(HWND form, int id) {
    // BM_CLICK is sent and handled at once; the pump then handles whatever the click posted.
    SendMessageA(GetDlgItem(form, id), BM_CLICK, 0, 0);
    PumpMessages();
  }

  void Type(const std::string& text) {
    // WM_CHAR goes straight to the focused control and skips the queue. The unsigned char cast
    // keeps bytes above 0x7F positive in WPARAM instead of sign-extending them.
    for (char c : text) SendMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 1);
  }

  std::string Cell(int row, ListColumn column) { return Text(GetDlgItem(list_, RowCellId(row, column))); }

  // The list's visible rows as "score|name|date" lines.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    // Rows 0 to kListRows - 2 are read. The tests compare against ten rows, and the last row is
    // checked on its own by ExpectRowTenHidden.
    for (int row = 0; row < kListRows - 1; ++row) {
      rows.push_back(Cell(row, ListColumn::Score) + "|" + Cell(row, ListColumn::Name) + "|" +
                     Cell(row, ListColumn::Date));
    }
    return rows;
  }

  void ExpectRowTenHidden() {
    // Row kListRows - 1 exists as controls, but each of its four cells must stay hidden.
    for (ListColumn column : {ListColumn::Place, ListColumn::Score, ListColumn::Name, ListColumn::Date}) {
      EXPECT_FALSE(IsWindowVisible(GetDlgItem(list_, RowCellId(kListRows - 1, column))));
    }
  }

  static std::string Today() {
    char date[80] = {};
    // Null date and format give today's date in the user's short format. It is fitted to
    // kDateWidth the same way a stored date is.
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    return scores::FitField(date, scores::kDateWidth);
  }

  ScratchFolder folder_;
  char startFolder_[MAX_PATH] = {};
  std::vector<std::string> sounds_;
  std::unique_ptr<ScoreWindows> windows_;
  HWND list_ = nullptr, prompt_ = nullptr, question_ = nullptr;
};

// A blank entry as the list shows it: score 0, a name of 20 spaces and a date of 17 spaces, the
// padded widths of those cells.
const std::string kBlankRow = "0|" + std::string(20, ' ') + "|" + std::string(17, ' ');

Bytes Entry(std::int16_t score, const std::string& name, const std::string& date) {
  const scores::HighScoreTable table{scores::MakeEntry(score, name, date)};
  const Bytes all = scores::EncodeTable(table);
  // A one-entry table is encoded and only its first kRecordSize bytes are kept, which are the
  // bytes of one record. Tests join such records to build or predict P1.dat.
  return Bytes(all.begin(), all.begin() + scores::kRecordSize);
}

TEST_F(ScoreWindowsTest, FormsAreBorderlessCentredAndLaidOutInPixels) {
  struct Placement {
    HWND* form;
    int id;  // 0: the form itself
    RECT expected;  // the form on the screen; controls in its client area
  };
  // Forms are expected to be centred, using integer division. On a 1024 by 768 screen the list's
  // left edge is (1024 - 392) / 2 = 316 and its top is (768 - 267) / 2 = 250.
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  const std::vector<Placement> placements = {
      {&list_, 0, {(cx - 392) / 2, (cy - 267) / 2, (cx - 392) / 2 + 392, (cy - 267) / 2 + 267}},
      {&prompt_, 0, {(cx - 219) / 2, (cy - 136) / 2, (cx - 219) / 2 + 219, (cy - 136) / 2 + 136}},
      {&question_, 0, {(cx - 250) / 2, (cy - 144) / 2, (cx - 250) / 2 + 250, (cy - 144) / 2 + 144}},
      {&list_, RowCellId(0, ListColumn::Place), {32, 20, 51, 39}},
      {&list_, RowCellId(0, ListColumn::Score), {66, 20, 96, 39}},
      {&list_, RowCellId(0, ListColumn::Name), {113, 20, 249, 39}},
      {&list_, RowCellId(9, ListColumn::Date), {267, 200, 360, 219}},
      {&list_, kListContinue, {287, 233, 360, 253}},
      {&prompt_, kPromptLabel, {24, 22, 190, 55}},
      {&prompt_, kNameBox, {39, 52, 175, 71}},
      {&prompt_, kPromptContinue, {115, 94, 175, 113}},
      {&question_, kResetLabel, {64, 41, 191, 59}},
      {&question_, kYesButton, {43, 80, 109, 104}},
      {&question_, kNoButton, {142, 80, 208, 104}},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(testing::Message() << Text(*p.form) << " control " << p.id);
    RECT actual;
    if (p.id == 0) {
      GetWindowRect(*p.form, &actual);
      RECT client;
      GetClientRect(*p.form, &client);
      // A borderless form has a client area as large as its whole window; a border or caption
      // would make it smaller.
      EXPECT_EQ(client.right, actual.right - actual.left) << "a border or caption";
      EXPECT_EQ(client.bottom, actual.bottom - actual.top) << "a border or caption";
    } else {
      const HWND control = GetDlgItem(*p.form, p.id);
      GetWindowRect(control, &actual);
      // The RECT is treated as two POINTs, so MapWindowPoints moves both corners from screen
      // coordinates to the form's client coordinates.
      MapWindowPoints(nullptr, *p.form, reinterpret_cast<POINT*>(&actual), 2);
    }
    EXPECT_EQ(actual.left, p.expected.left);
    EXPECT_EQ(actual.top, p.expected.top);
    EXPECT_EQ(actual.right, p.expected.right);
    EXPECT_EQ(actual.bottom, p.expected.bottom);
  }
  // Load creates the forms without showing any of them.
  EXPECT_FALSE(IsWindowVisible(list_) || IsWindowVisible(prompt_) || IsWindowVisible(question_));
}

TEST_F(ScoreWindowsTest, ShownListHasFrameRowColoursAndRaisedButton) {
  windows_->ShowList();
  PumpMessages();
  // UpdateWindow paints at once whatever the pump left invalid. GetPixel reads the screen itself,
  // so the list must be drawn and uncovered.
  UpdateWindow(list_);
  RECT place;
  GetWindowRect(list_, &place);
  const HDC screen = GetDC(nullptr);
  struct Pixel {
    int x, y;
    COLORREF colour;
  };
  // Inside the text boxes: right of the centred place number, above the bottom edge.
  const std::vector<Pixel> pixels = {
      {0, 0, RGB(0, 0, 0)},        {391, 266, RGB(0, 0, 0)},         {391, 0, RGB(0, 0, 0)},
      {1, 1, RGB(128, 255, 128)},  {200, 262, RGB(128, 255, 128)},
      {48, 36, RGB(255, 255, 0)},  {48, 56, RGB(255, 255, 128)},     {48, 76, RGB(255, 255, 192)},
      {48, 96, RGB(255, 255, 255)}, {48, 216, RGB(255, 255, 255)},
      {48, 226, RGB(128, 255, 128)},  // row 10 is not there
      // The button (287,233)-(360,253): a raised edge, light above, dark below, around the face.
      {287, 233, GetSysColor(COLOR_3DLIGHT)},     {288, 234, GetSysColor(COLOR_3DHILIGHT)},
      {359, 252, GetSysColor(COLOR_3DDKSHADOW)},  {358, 251, GetSysColor(COLOR_3DSHADOW)},
      {289, 235, RGB(128, 255, 128)},  // the face, outside the focus rectangle
  };
  // Offsets are measured from the form's top-left corner, which GetWindowRect gives in screen
  // coordinates.
  for (const Pixel& p : pixels) {
    EXPECT_EQ(GetPixel(screen, place.left + p.x, place.top + p.y), p.colour)
        << "at " << p.x << "," << p.y;
  }
  ReleaseDC(nullptr, screen);
}

TEST_F(ScoreWindowsTest, OfferedScoreIsEnteredWithTheTypedName) {
  // The score is passed as text; the prompt opens with the focus in the empty name box.
  windows_->OfferEntry("57");
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(prompt_));
  EXPECT_FALSE(IsWindowVisible(list_));
  EXPECT_EQ(GetFocus(), GetDlgItem(prompt_, kNameBox));

  Type("Zo\xE9");
  Click(prompt_, kPromptContinue);

  EXPECT_FALSE(IsWindowVisible(prompt_));
  EXPECT_TRUE(IsWindowVisible(list_));
  EXPECT_EQ(GetFocus(), GetDlgItem(list_, kListContinue));
  std::vector<std::string> expected(10, kBlankRow);
  // The name is padded with spaces to 20 characters: three characters and then 17 spaces.
  expected[0] = "57|Zo\xE9                 |" + Today();
  EXPECT_EQ(ShownRows(), expected);
  ExpectRowTenHidden();
  EXPECT_EQ(Text(GetDlgItem(prompt_, kNameBox)), "") << "the next name starts empty";
  EXPECT_TRUE(sounds_.empty()) << "only the list button plays the list sound";

  // The file holds eleven records: the new entry followed by ten blanks.
  Bytes file = Entry(57, "Zo\xE9", Today());
  for (int i = 1; i < 11; ++i) {
    const Bytes blank = Entry(0, "", "");
    file.insert(file.end(), blank.begin(), blank.end());
  }
  EXPECT_EQ(ReadBytes("P1.dat"), file);
}

TEST_F(ScoreWindowsTest, LaterEntriesAreSortedAndTheListButtonPlaysItsSound) {
  const struct {
    const char* score;
    const char* name;
  } games[] = {{"40", "Anne"}, {"90", "Bernadette Lefebvre-Dupont"}, {"40", ""}, {"65", "Chlo\xE9"}};
  // Each game goes through the prompt the way a player would; the empty name is stored as a name
  // of spaces.
  for (const auto& game : games) {
    windows_->OfferEntry(game.score);
    Type(game.name);
    Click(prompt_, kPromptContinue);
  }
  Click(list_, kListContinue);
  EXPECT_FALSE(IsWindowVisible(list_));

  windows_->ShowList();
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(list_));
  // Across the four entries, the button click and ShowList, exactly one sound was requested.
  EXPECT_EQ(sounds_, std::vector<std::string>{"sounds\\sound6.wav"});
  std::vector<std::string> expected(10, kBlankRow);
  std::string date = "|";
  date += Today();
  // Names longer than 20 characters are cut: "Bernadette Lefebvre-Dupont" keeps its first 20,
  // ending at the hyphen.
  expected[0] = "90|Bernadette Lefebvre-" + date;
  expected[1] = "65|Chlo\xE9               " + date;
  // The two scores of 40 stay in the order they were entered, Anne before the nameless entry.
  expected[2] = "40|Anne                " + date;
  expected[3] = "40|" + std::string(20, ' ') + date;
  EXPECT_EQ(ShownRows(), expected);
  ExpectRowTenHidden();
  // With only four entries the tenth place is still blank, so its score reads 0.
  EXPECT_EQ(windows_->ReadTenthPlaceScore(), 0);
}

TEST_F(ScoreWindowsTest, ResetByTheSpaceBarEmptiesTheList) {
  Bytes stored;
  // Eleven records, scored from 100 down to 90.
  for (int i = 0; i < 11; ++i) {
    const Bytes entry = Entry(static_cast<std::int16_t>(100 - i), "Player", "01/02/2003");
    stored.insert(stored.end(), entry.begin(), entry.end());
  }
  WriteBytes("P1.dat", stored);
  // The tenth record, index 9, holds 100 - 9 = 91; the eleventh record does not count.
  EXPECT_EQ(windows_->ReadTenthPlaceScore(), 91);

  windows_->AskReset();
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(question_));
  // ASSERT is used because the space bar below must land on "oui" for the reset to happen.
  ASSERT_EQ(GetFocus(), GetDlgItem(question_, kYesButton));
  PressKey(VK_SPACE);

  EXPECT_FALSE(IsWindowVisible(question_));
  EXPECT_TRUE(IsWindowVisible(list_));
  // The reset blanks all eleven records, including the one past the shown rows.
  EXPECT_EQ(ShownRows(), std::vector<std::string>(10, kBlankRow));
  ExpectRowTenHidden();
  Bytes blank;
  for (int i = 0; i < 11; ++i) {
    const Bytes entry = Entry(0, "", "");
    blank.insert(blank.end(), entry.begin(), entry.end());
  }
  EXPECT_EQ(ReadBytes("P1.dat"), blank);
}

TEST_F(ScoreWindowsTest, AnsweringNonByItsMnemonicChangesNothingAndKeepsTheFocusOnNon) {
  const Bytes stored = Entry(12, "Anne", "01/02/2003");
  WriteBytes("P1.dat", stored);

  windows_->AskReset();
  PumpMessages();
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(question_, kNoButton)) << "Tab goes from \"&oui\" to \"&non\"";
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(question_, kYesButton)) << "and back";
  // Alt+N picks "non" by its mnemonic, without a click.
  PressAlt('N');

  EXPECT_FALSE(IsWindowVisible(question_));
  EXPECT_FALSE(IsWindowVisible(list_));
  // The single stored record is left untouched.
  EXPECT_EQ(ReadBytes("P1.dat"), stored);

  windows_->AskReset();
  PumpMessages();
  EXPECT_EQ(GetFocus(), GetDlgItem(question_, kNoButton)) << "the last answer keeps the focus";
  // Space on "non" answers no a second time, and the file stays the same.
  PressKey(VK_SPACE);
  EXPECT_EQ(ReadBytes("P1.dat"), stored);
}

TEST_F(ScoreWindowsTest, NamePromptKeyboardReachesTheButton) {
  windows_->OfferEntry("8");
  PumpMessages();
  // Tab leaves the name box empty and moves to the button; space presses it, which enters score 8
  // with a blank name.
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(prompt_, kPromptContinue));
  PressKey(VK_SPACE);
  EXPECT_TRUE(IsWindowVisible(list_));
  EXPECT_EQ(Cell(0, ListColumn::Score), "8");
}

// Alt+F4 or "Close" from the taskbar only hide a window, as its own button does: it can be shown
// again, a closed name prompt adds no entry and a closed reset question empties nothing.
TEST_F(ScoreWindowsTest, CloseRequestsHideTheWindowsWhichStayUsable) {
  // The form argument is ignored, because the keys go to whichever window has the focus.
  const auto altF4 = [](HWND) { PressAltF4(); };
  const auto taskbarClose = [](HWND form) {
    // The posted SC_CLOSE system command reaches the form the way a taskbar Close would.
    PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();
  };
  // The HWNDs are copied into the table here, after SetUp found them; the show lambdas capture
  // this by reference.
  const struct {
    const char* what;
    HWND form;
    std::function<void()> show;
    std::function<void(HWND)> close;
  } cases[] = {
      {"list, Alt+F4", list_, [&] { windows_->ShowList(); }, altF4},
      {"list, taskbar", list_, [&] { windows_->ShowList(); }, taskbarClose},
      {"name prompt, Alt+F4", prompt_, [&] { windows_->OfferEntry("57"); }, altF4},
      {"name prompt, taskbar", prompt_, [&] { windows_->OfferEntry("57"); }, taskbarClose},
      {"reset question, Alt+F4", question_, [&] { windows_->AskReset(); }, altF4},
      {"reset question, taskbar", question_, [&] { windows_->AskReset(); }, taskbarClose},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    PumpMessages();
    ASSERT_TRUE(IsWindowVisible(c.form));
    c.close(c.form);
    // IsWindow tells a hidden window apart from a destroyed one.
    EXPECT_TRUE(IsWindow(c.form)) << "destroyed";
    EXPECT_FALSE(IsWindowVisible(c.form));
  }
  // No case writes P1.dat. ReadBytes returns no bytes for a missing file, just as for an empty
  // one.
  EXPECT_EQ(ReadBytes("P1.dat"), Bytes{}) << "only the list read the file";

  // After all six closes the prompt still opens with the focus in the name box and accepts an
  // entry.
  windows_->OfferEntry("57");
  PumpMessages();
  EXPECT_EQ(GetFocus(), GetDlgItem(prompt_, kNameBox));
  Type("Anne");
  Click(prompt_, kPromptContinue);
  EXPECT_TRUE(IsWindowVisible(list_));
  EXPECT_EQ(Cell(0, ListColumn::Score), "57");
  EXPECT_EQ(Cell(0, ListColumn::Name), scores::FitField("Anne", scores::kNameWidth));
}

// Runs `action` while a timer answers the message boxes it shows; answers their texts.
std::vector<std::string> MessagesDuring(const std::function<void()>& action) {
  // The text list is cleared first, so only this action's boxes are returned. A thread timer with
  // no window fires every 50 ms through whatever loops run during the action and is killed once
  // the action returns.
  messageBoxTexts.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerMessageBoxes);
  action();
  KillTimer(nullptr, timer);
  return messageBoxTexts;
}

TEST_F(ScoreWindowsTest, UnusableFileIsReportedAndLeftAsItWas) {
  // A folder in the file's place makes every read and write of P1.dat fail, as the expected
  // messages show.
  std::filesystem::create_directory("P1.dat");
  const std::vector<std::string> cannotWrite{"Impossible d'enregistrer le score."};

  windows_->OfferEntry("57");
  PumpMessages();
  Type("Anne");
  EXPECT_EQ(MessagesDuring([&] { Click(prompt_, kPromptContinue); }), cannotWrite);
  // The prompt stays open and keeps the typed name.
  EXPECT_TRUE(IsWindowVisible(prompt_)) << "the player can try again";
  EXPECT_EQ(Text(GetDlgItem(prompt_, kNameBox)), "Anne");
  EXPECT_FALSE(IsWindowVisible(list_));

  windows_->AskReset();
  PumpMessages();
  // Answering yes to the reset question also fails to write, and no list is shown.
  EXPECT_EQ(MessagesDuring([&] { Click(question_, kYesButton); }), cannotWrite);
  EXPECT_FALSE(IsWindowVisible(list_));

  EXPECT_EQ(MessagesDuring([&] { windows_->ShowList(); }),
            std::vector<std::string>{"Impossible de lire le score."});
  EXPECT_FALSE(IsWindowVisible(list_));

  // The folder is still there and still empty: nothing was written into it or in its place.
  EXPECT_TRUE(std::filesystem::is_directory("P1.dat"));
  EXPECT_TRUE(std::filesystem::is_empty("P1.dat"));
}

}  // namespace
}  // namespace velmora::window::high_scores
