#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board_text.h"
#include "game.h"
#include "recording_window.h"
#include "scripted_random.h"

namespace velmora::testing {

// A game after start-up, with a recording window and scripted chance sharing one log.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : random(&window.log), game(window, random) {
    game.Form_Load();
    window.log.clear();
  }

  void Given(const std::string& rows) { SetBoard(game.board(), rows); }
  std::string Board() const { return BoardText(game.board()); }
  // The draws of a turn that completes nothing and brings neither chance event: three new cells
  // (colour, position each), then the vanish and blocker draws with their reseeds.
  void ScriptQuietNewCells(int colour1, int cell1, int colour2, int cell2, int colour3, int cell3) {
    random.Push({ColourU(colour1), PositionU(cell1), ColourU(colour2), PositionU(cell2),
                 ColourU(colour3), PositionU(cell3)});
    ScriptNoChanceEvents();
  }
  void ScriptNoChanceEvents() { random.Push({0.0, 0.0, 0.0, 0.0}); }

  RecordingWindow window;
  ScriptedRandom random;
  Game game;
};

}  // namespace velmora::testing
