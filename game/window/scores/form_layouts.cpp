/*
 * Builds the control tables of the three high score windows from fixed twip coordinates. The list
 * window is generated cell by cell in a loop, and the two question windows are literal tables.
 */
#include "form_layouts.h"

#include <string>

namespace velmora::window::high_scores {

// The first three places shade from full yellow to paler yellows, and every other row is white,
// including the hidden eleventh row.
COLORREF RowBackground(int row) {
  switch (row) {
    case 0: return RGB(255, 255, 0);
    case 1: return RGB(255, 255, 128);
    case 2: return RGB(255, 255, 192);
    default: return RGB(255, 255, 255);
  }
}

FormLayout ListFormLayout() {
  struct Column {
    ListColumn column;
    int left, width;
    DWORD align;
  };
  // Left edge and width of each column, in twips. Every row is 285 twips high, and rows are 300
  // twips apart starting at 300. For example, row 2's score cell has id 1000 + 4·2 + 1 = 1009 and
  // sits at top 900.
  static constexpr Column kColumns[] = {{ListColumn::Place, 480, 285, ES_CENTER},
                                        {ListColumn::Score, 990, 450, ES_RIGHT},
                                        {ListColumn::Name, 1700, 2040, ES_LEFT},
                                        {ListColumn::Date, 4005, 1395, ES_CENTER}};
  // The fixed place texts "1" to "11"; they outlive the returned layouts.
  static const std::string kPlaces[kListRows] = {"1", "2", "3", "4", "5", "6",
                                                 "7", "8", "9", "10", "11"};
  // 5880 by 4005 twips, which is 392 by 267 pixels at 15 twips per pixel.
  FormLayout form{"Form2", 5880, 4005, {}};
  for (int row = 0; row < kListRows; ++row) {
    for (const Column& c : kColumns) {
      // Only rows 0 to 9 are visible. Cells have no WS_TABSTOP and are read-only. The place text
      // points into the static kPlaces, so the pointer stays valid after this function returns.
      form.controls.push_back({RowCellId(row, c.column), ControlKind::TextBox,
                               {c.left, 300 + 300 * row, c.width, 285},
                               c.column == ListColumn::Place ? kPlaces[row].c_str() : "",
                               c.align | ES_READONLY, RowBackground(row), row < kListRows - 1});
    }
  }
  // Added after all 44 cells, so it comes last in creation order and is the only tab stop. The
  // ampersand gives it the Alt+C mnemonic.
  form.controls.push_back({kListContinue, ControlKind::Button, {4305, 3495, 1095, 300},
                           "&Continuer", WS_TABSTOP, kFormBackground, true});
  return form;
}

// Enter presses Continue through defaultButton. Tab moves from the name box to Continue, since the
// label has no tab stop.
FormLayout NamePromptLayout() {
  return {"Form3", 3285, 2040, {
      {kPromptLabel, ControlKind::Label, {360, 330, 2490, 495},
       "Qui a atteint ce nombre de points?", SS_LEFT, kFormBackground, true},
      {kNameBox, ControlKind::TextBox, {585, 780, 2040, 285}, "", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP,
       RGB(255, 255, 255), true},
      {kPromptContinue, ControlKind::Button, {1725, 1410, 900, 285}, "&Continuer", WS_TABSTOP,
       kFormBackground, true},
  }, kPromptContinue};
}

// No default button is given, so Enter presses neither answer, and the player must choose Yes or
// No.
FormLayout ResetQuestionLayout() {
  return {"Form4", 3750, 2160, {
      {kResetLabel, ControlKind::Label, {960, 615, 1905, 270}, "Vraiment effacer le score?",
       SS_LEFT, kFormBackground, true},
      {kYesButton, ControlKind::Button, {645, 1200, 990, 360}, "&oui", WS_TABSTOP, kFormBackground, true},
      {kNoButton, ControlKind::Button, {2130, 1200, 990, 360}, "&non", WS_TABSTOP, kFormBackground, true},
  }};
}

}  // namespace velmora::window::high_scores
