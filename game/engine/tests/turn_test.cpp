/*
 * Tests whole turns through picP_DragDrop, Neufelder and tmrTimer_Timer: what a move carries,
 * drops that move nothing, finds that replace the new cells, which of two overlapping finds
 * scores, placement on a nearly full board, and the end of the game. Scripted draws fix each new
 * cell's colour and position and the two chance events. The logged calls check the order of draws,
 * sounds and redraws.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

constexpr const char* kEmpty =
    "......... ......... ......... ......... ......... ......... ......... ......... .........";

TEST_F(GameTest, AMoveCarriesPictureAndTagAndTheSourceStaysDraggable) {
  Given(R"(
      R........ ......... ......... ......... .........
      ......... ......... ......... .........)");
  // Cells 63 to 65 are the first three cells of row 7, hence BBG there.
  ScriptQuietNewCells(kBlue, 63, kBlue, 64, kGreen, 65);
  game.picP_DragDrop(40, 0);

  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ......... ....R....
      ......... ......... BBG...... .........)"));
  EXPECT_TRUE(game.board()[40].draggable);
  // The emptied source keeps its draggable flag.
  EXPECT_TRUE(game.board()[0].draggable);
  EXPECT_EQ(random.Left(), 0u);
  // There are six draws for three colour-and-position pairs, then the placement sound, then a
  // reseed and two draws for each chance event.
  EXPECT_EQ(window.Calls(), (Log{"draw", "draw", "draw", "draw", "draw", "draw",
                                 "sound sounds\\sound2.wav async", "reseed", "draw", "draw",
                                 "reseed", "draw", "draw"}));
}

TEST_F(GameTest, DropsThatMoveNothingStillBringThreeNewCells) {
  // Onto an occupied cell, onto itself, and from a cell vacated by an earlier move.
  Given(R"(
      RO....... ......... ......... ......... .........
      ......... ......... ......... .........)");
  game.board()[8].draggable = true;  // vacated by an earlier move
  // The drops go onto occupied cell 1, onto cell 0 itself, and from empty but draggable cell 8.
  const std::pair<int, int> drops[] = {{1, 0}, {0, 0}, {7, 8}};
  int expectedFree = CountFree(game.board());
  for (auto [target, source] : drops) {
    const Cell before = game.board()[source];
    // The three new positions differ for each target, so no new cell lands on an occupied one.
    ScriptQuietNewCells(kCyan, 60 + target, kYellow, 70 + target, kMagenta, 50 + target);
    game.picP_DragDrop(target, source);
    expectedFree -= 3;
    EXPECT_EQ(CountFree(game.board()), expectedFree);
    EXPECT_EQ(game.board()[source].tag, before.tag);
    EXPECT_EQ(game.board()[source].picture, before.picture);
  }
}

TEST_F(GameTest, MovingFlamesCarriesThemToBeEmptiedAtTheTick) {
  Given(R"(
      F........ ......... ......... ......... .........
      ......... ......... ......... .........)");
  ScriptQuietNewCells(kRed, 79, kRed, 78, kGreen, 77);
  // Flames keep their Vanishing tag and picture when moved, so the tick empties them at the new
  // place.
  game.picP_DragDrop(40, 0);
  EXPECT_EQ(game.board()[40].tag, Tag::Vanishing);
  EXPECT_EQ(game.board()[40].picture, kFlame);
  game.tmrTimer_Timer();
  EXPECT_TRUE(game.board()[40].IsFree());
}

TEST_F(GameTest, AMoveCompletingAColumnAndARowScoresOnlyTheColumn) {
  Given(R"(
      ....G.... ....G.... ....G.... ....G.... GGGG.....
      ......... ......... ......... ........G)");
  // Cell 40 completes both column 4 and row 4. Only the column is cleared, so the row's GGGG
  // stays.
  game.picP_DragDrop(40, 80);
  EXPECT_TRUE(game.columnHit());
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ......... GGGG.....
      ......... ......... ......... .........)"));
  EXPECT_EQ(game.score(), 4);
  EXPECT_EQ(random.Reseeds(), 0);  // a find brings no new cells and no chance events
}

TEST_F(GameTest, ABandSharingACellWithASquareScoresOnlyTheBand) {
  Given(R"(
      YYY...... YYY...... YY....... Y........ Y........
      ......... ......... ......... ..Y......)");
  // Cell 20 completes column 0 and the square in rows 0 to 2 at the same time. Both share cells,
  // and only the column band scores.
  game.picP_DragDrop(20, 74);
  EXPECT_TRUE(game.columnHit());
  EXPECT_EQ(game.score(), 4);
  EXPECT_FALSE(game.upperSquareHit());
}

TEST_F(GameTest, NewCellsCompletingTwoBandsScoreOneNowAndTheOtherNextTurn) {
  Given(R"(
      RRRR..... ......... ......... ......... .........
      ......... ......... ......... BBBB.....)");
  game.board()[30].draggable = true;
  // New cells complete both rows; the third lands out of the way.
  random.Push({ColourU(kRed), PositionU(4), ColourU(kBlue), PositionU(76), ColourU(kGreen),
               PositionU(40)});
  ScriptNoChanceEvents();
  game.picP_DragDrop(31, 30);  // moves nothing: 30 is an empty, draggable cell
  // Only one band scores in this turn, so row 8's BBBBB remains.
  EXPECT_EQ(game.score(), 4);
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ......... ....G....
      ......... ......... ......... BBBBB....)"));

  // Nothing is scripted: the remaining band is found and scored, so the turn brings no new cells
  // and draws nothing.
  game.picP_DragDrop(31, 30);
  EXPECT_EQ(game.score(), 8);
  EXPECT_TRUE(game.rowHit());
  EXPECT_EQ(CountFree(game.board()), 80);
}

// A full board where no two neighbours in any direction share a colour, so nothing ever matches.
std::string NoMatchBoard() {
  std::string rows;
  // The colour is (3·row + column) mod 7. Horizontal neighbours differ by 1, vertical ones by 3
  // and diagonal ones by 2 or 4, none divisible by 7.
  for (int i = 0; i < kCellCount; ++i) rows += "ROYGCBM"[(3 * (i / 9) + i % 9) % 7];
  return rows;
}

TEST_F(GameTest, OneFreeCellGetsOneNewCellAndTheFullBoardIsSearched) {
  std::string rows = NoMatchBoard();
  // Cells 73 to 76 are magenta, so a magenta cell on the free cell 72 completes row 8.
  rows.replace(72, 5, ".MMMM");
  Given(rows);
  // Position 5 is taken, so it is drawn again and lands on 72.
  random.Push({ColourU(kMagenta), PositionU(5), PositionU(72)});
  game.Neufelder();

  EXPECT_EQ(random.Left(), 0u);  // one placement: the others find no free cell and draw nothing
  EXPECT_FALSE(game.gameEnded());
  EXPECT_EQ(CountFree(game.board()), 5);
  EXPECT_EQ(window.Calls(), (Log{"draw", "draw", "draw", "sound sounds\\sound3.wav async", "tree",
                                 "score 4"}));
}

// Rows 0 to 3 each hold a band, and the new cell fills the board.
TEST_F(GameTest, AFullBoardIsSearchedInThreeWholePasses) {
  std::string rows = NoMatchBoard();
  rows.replace(0, 5, "RRRRR");
  rows.replace(9, 5, "OOOOO");
  rows.replace(18, 5, "YYYYY");
  rows.replace(27, 5, "GGGGG");
  rows[80] = '.';
  Given(rows);
  random.Push({ColourU(kCyan), PositionU(80)});
  game.Neufelder();
  EXPECT_EQ(game.score(), 12);  // one row band per pass
  EXPECT_EQ(window.Count("sound sounds\\sound3.wav async"), 3);
  // Three passes score one row each, so row 3's band is still there afterwards.
  EXPECT_EQ(game.board()[27].tag, Tag::Green);
  EXPECT_FALSE(game.gameEnded());
}

TEST_F(GameTest, AFullBoardWithNothingToFindEndsTheGame) {
  // A score of 0 is above a tenth place of -1 but not above one of 0.
  for (std::int16_t tenth : {std::int16_t{-1}, std::int16_t{0}}) {
    std::string rows = NoMatchBoard();
    rows[10] = '.';
    // Flames count as occupied, so red on cell 10 fills the board.
    rows[70] = 'F';  // flames waiting for the tick count as occupied
    Given(rows);
    game.board().SetAllEnabled(true);
    window.tenthPlace = tenth;
    window.log.clear();
    bool enabledWhileTheSoundPlays = false;
    window.onEvent = [&](const std::string& line) {
      // Cell 0 is still enabled while the end sound plays, so the cells are disabled after the
      // sound.
      if (line == "sound sounds\\sound7.wav sync") enabledWhileTheSoundPlays = game.board()[0].enabled;
    };
    random.Push({ColourU(kRed), PositionU(10)});
    game.Neufelder();
    window.onEvent = nullptr;

    EXPECT_TRUE(game.gameEnded());
    EXPECT_TRUE(enabledWhileTheSoundPlays);
    for (int i = 0; i < kCellCount; ++i) EXPECT_FALSE(game.board()[i].enabled);
    EXPECT_EQ(game.board()[10].tag, Tag::Red);  // contents stay visible
    Log expected{"draw", "draw", "sound sounds\\sound7.wav sync"};
    if (tenth < 0) expected.push_back("offer 0");  // only a score above the tenth place asks
    EXPECT_EQ(window.Calls(), expected);
  }
}

TEST_F(GameTest, ATurnWhoseNewCellsFillTheBoardEndsWithoutChanceEvents) {
  std::string rows = NoMatchBoard();
  rows[0] = '.';
  rows[1] = '.';
  Given(rows);
  random.Push({ColourU(kCyan), PositionU(0), ColourU(kBlue), PositionU(1)});
  // The two new cells fill cells 0 and 1, the last free ones.
  game.picP_DragDrop(5, 6);  // onto an occupied cell: nothing moves
  EXPECT_TRUE(game.gameEnded());
  // A full board skips both chance events, so no reseed happens.
  EXPECT_EQ(random.Reseeds(), 0);
  EXPECT_EQ(window.Count("sound sounds\\sound7.wav sync"), 1);
}

TEST_F(GameTest, ABlockerOnTheLastFreeCellEndsTheGameInThatTurn) {
  std::string rows = NoMatchBoard();
  for (int i : {0, 1, 2, 3}) rows[i] = '.';
  Given(rows);
  random.Push({ColourU(kCyan), PositionU(0), ColourU(kBlue), PositionU(1), ColourU(kRed),
               PositionU(2)});
  random.Push({0.0, 0.0});                          // no vanish
  // 0.99 triggers the blocker. Its position draw hits taken cell 0, then the last free cell 3.
  random.Push({0.99, PositionU(0), PositionU(3)});  // a blocker, searching the last free cell
  // A score of 0 is not above 100, so no offer follows the end sound.
  window.tenthPlace = 100;
  game.picP_DragDrop(40, 41);

  EXPECT_EQ(game.board()[3].tag, Tag::Blocker);
  // The blocker, not the new cells, filled the board here, so the flag stays unset even though
  // every cell is disabled.
  EXPECT_FALSE(game.gameEnded());  // set only when the new cells end the game
  for (int i = 0; i < kCellCount; ++i) EXPECT_FALSE(game.board()[i].enabled);
  const Log calls = window.Calls();
  const Log tail(calls.end() - 2, calls.end());
  EXPECT_EQ(tail, (Log{"sound sounds\\sound5.wav sync", "sound sounds\\sound7.wav sync"}));
}

}  // namespace
}  // namespace velmora::testing
