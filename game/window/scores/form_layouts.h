// The three high score windows as they were designed: sizes and places in twips (15 per pixel),
// texts in Windows-1252 (this library compiles with that character set), colours, and the
// identifiers of their controls, which the tests use too.
#pragma once

#include <windows.h>

#include <vector>

#include "twips.h"

namespace velmora::window::high_scores {

enum class ControlKind { Label, TextBox, Button };

struct ControlLayout {
  int id;
  ControlKind kind;
  TwipRect place;
  const char* text;
  DWORD style;  // alignment, read-only and tab stop styles
  COLORREF background;
  bool visible;
};

// Controls are created in this order, which is also the order the Tab key follows.
struct FormLayout {
  const char* name;
  int width, height;  // twips
  std::vector<ControlLayout> controls;
  int defaultButton = 0;  // pressed by Enter; 0: none
};

inline constexpr COLORREF kFormBackground = RGB(128, 255, 128);
inline constexpr COLORREF kFrameColour = RGB(0, 0, 0);
inline constexpr const char* kFormClass = "VelmoraScoreForm";

// Identifiers stay clear of IDOK and IDCANCEL, which the dialog keyboard handling sends.
enum ScoreControlId : int {
  kListContinue = 100,
  kPromptLabel = 300,
  kNameBox,
  kPromptContinue,
  kResetLabel = 400,
  kYesButton,
  kNoButton,
  kFirstRowCell = 1000,
};

// The list's columns: place, score, name, date.
enum class ListColumn : int { Place, Score, Name, Date };
inline constexpr int kListRows = 11;  // the last one is a scratch row that is never visible
constexpr int RowCellId(int row, ListColumn column) {
  return kFirstRowCell + 4 * row + static_cast<int>(column);
}

COLORREF RowBackground(int row);

FormLayout ListFormLayout();         // Form2
FormLayout NamePromptLayout();       // Form3
FormLayout ResetQuestionLayout();    // Form4

}  // namespace velmora::window::high_scores
