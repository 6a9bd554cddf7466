#pragma once

#include <windows.h>

#include <array>

#include "engine/cell.h"
#include "twips.h"

namespace velmora::window {

// Geometry of Form1: in twips as the form was designed, in pixels where it is drawn.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;

// Cells: 62 pixels on a 63-pixel pitch, so one pixel of window background shows between them.
constexpr int kCellSize = 62;
constexpr int kCellPitch = 63;
constexpr int kBoardLeft = 37;
constexpr int kBoardTop = 17;
constexpr RECT CellRect(int index) {
  const int left = kBoardLeft + kCellPitch * (index % 9);
  const int top = kBoardTop + kCellPitch * (index / 9);
  return {left, top, left + kCellSize, top + kCellSize};
}

constexpr TwipRect kTitle{9330, 330, 2415, 510};
constexpr TwipRect kScore{9840, 1050, 1350, 555};
constexpr TwipRect kCanvas{9345, 1890, 2280, 2280};
constexpr TwipRect kRulesPanel{465, 195, 8655, 8610};
constexpr TwipRect kInformationPanel{540, 210, 8550, 8550};
constexpr TwipRect kGoButton{9705, 8595, 360, 360};

constexpr Rgb kStartBackground{0, 128, 0};
constexpr Rgb kPaleGreen{230, 255, 230};  // title text, canvas and empty cells at start
constexpr Rgb kButtonFace{185, 255, 185};
constexpr Rgb kRulesBackground{255, 255, 255};
constexpr Rgb kInformationBackground{192, 255, 192};

constexpr COLORREF ToColorref(Rgb c) { return RGB(c.r, c.g, c.b); }

// Control identifiers; above IDOK and IDCANCEL, which the dialog keyboard handling sends.
enum ControlId : int {
  kStartButton = 100,
  kAbortButton,
  kSoundButton,
  kFieldColourButton,
  kRulesButton,
  kInformationButton,
  kShowScoresButton,
  kResetScoresButton,
  kQuitButton,
  kGoButtonId,
  kRulesPanelId,
  kInformationPanelId,
  kCanvasId,
};

struct ButtonLayout {
  ControlId id;
  const char* caption;  // Windows-1252 (the window library compiles with that character set)
  int top;              // twips; every button is 9525 from the left, 1950 wide and 330 high
};

constexpr int kButtonLeft = 9525;
constexpr int kButtonWidth = 1950;
constexpr int kButtonHeight = 330;

// One slot stays empty between "&Renouveler score" and "&Quitter".
constexpr std::array<ButtonLayout, 9> kButtons{{
    {kStartButton, "&Nouvelle partie", 4425},
    {kAbortButton, "&Terminer la partie", 4830},
    {kSoundButton, "E&liminer le son", 5235},
    {kFieldColourButton, "&Changer couleur", 5640},
    {kRulesButton, "Règles du &Jeu", 6045},
    {kInformationButton, "&Information", 6450},
    {kShowScoresButton, "Indiquer &score", 6855},
    {kResetScoresButton, "&Renouveler score", 7260},
    {kQuitButton, "&Quitter", 8070},
}};

constexpr TwipRect ButtonRect(const ButtonLayout& b) {
  return {kButtonLeft, b.top, kButtonWidth, kButtonHeight};
}

}  // namespace velmora::window
