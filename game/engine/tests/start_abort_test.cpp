/*
 * Tests start-up, the start button and the abort button: the empty start-up board, how a start
 * draws its three cells, and what an abort clears and keeps. The last test covers how an abort
 * interacts with a running vanish timer.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(GameTest, StartUpLeavesAnEmptyBoardWhereNothingCanBeDragged) {
  RecordingWindow freshWindow;
  // A separate game is needed because the fixture clears its own log after Form_Load, which would
  // hide the start-up calls.
  Game fresh(freshWindow, random);
  fresh.Form_Load();
  EXPECT_EQ(freshWindow.Calls(), Log{"score 0"});
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_TRUE(fresh.board()[i].IsFree());
    EXPECT_FALSE(fresh.CanStartDrag(i)) << i;
    EXPECT_EQ(fresh.board()[i].background, (Rgb{230, 255, 230}));
  }
  EXPECT_EQ(fresh.score(), 0);
}

TEST_F(GameTest, StartDrawsColourThenPositionAndRedrawsTakenPositions) {
  // A position already taken is drawn again without a new colour draw. The second cell draws 40,
  // which is taken, then 0. The third draws 0 and 40, both taken, then 80.
  random.Push({ColourU(kGreen), PositionU(40),
               ColourU(kJoker), PositionU(40), PositionU(0),
               ColourU(kRed), PositionU(0), PositionU(40), PositionU(80)});
  game.cmdSpielStarten_Click();

  // All nine scripted values are consumed: three colours and six positions.
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(Board(), Rows(R"(
      J........ .........
      ......... .........
      ....G.... .........
      ......... .........
      ........R)"));
  for (int i : {0, 40, 80}) EXPECT_TRUE(game.board()[i].draggable);
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(window.Calls(),
            (Log{"panels hidden", "panels hidden", "score 0", "start shown", "start focus",
                 "reseed", "draw", "draw", "draw", "draw", "draw", "draw", "draw", "draw", "draw",
                 "sound sounds\\sound2.wav async", "start hidden"}));
}

TEST_F(GameTest, AbortOfAFinishedGameEmptiesAndEnablesEveryCellWithoutAPrompt) {
  // With the tenth place at 0, a score of 0 is not above it, so the abort offers no high score.
  window.tenthPlace = 0;
  Given(R"(
      XRGBMYCOJ XRGBMYCOJ XRGBMYCOJ XRGBMYCOJ XRGBMYCOJ
      XRGBMYCOJ XRGBMYCOJ XRGBMYCOJ XRGBMYCOJ)");
  game.board().SetAllEnabled(false);
  // An abort keeps each cell's background colour.
  game.board()[5].background = Rgb{1, 2, 3};
  window.log.clear();

  game.cmdSpielAbbrechen_Click();

  EXPECT_EQ(CountFree(game.board()), kCellCount);
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_TRUE(game.board()[i].enabled);
    EXPECT_FALSE(game.CanStartDrag(i));
  }
  EXPECT_EQ(game.board()[5].background, (Rgb{1, 2, 3}));
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(window.Calls(), (Log{"panels hidden", "score 0", "start shown", "start focus"}));
  // An abort draws nothing and never reseeds.
  EXPECT_EQ(random.Reseeds(), 0);
}

TEST_F(GameTest, EveryStartGivesThreeDistinctCellsAndKeepsTheFieldColour) {
  for (int cell = 0; cell < kCellCount; ++cell) game.board()[cell].background = Rgb{9, 9, 9};
  for (int round = 0; round < 40; ++round) {
    // 37 and 81 share no factor, so the 40 rounds start at 40 different cells.
    const int p = (round * 37) % kCellCount;
    // Every start repeats the first position once for the second cell and twice for the third.
    random.Push({ColourU(round % 8), PositionU(p), ColourU(1), PositionU(p),
                 PositionU((p + 1) % kCellCount), ColourU(2), PositionU(p),
                 PositionU((p + 1) % kCellCount), PositionU((p + 2) % kCellCount)});
    game.cmdSpielStarten_Click();
    // Each start clears the previous game's cells, so exactly three cells are occupied after every
    // round.
    EXPECT_EQ(CountFree(game.board()), kCellCount - 3);
    // round % 8 also reaches 7, the joker bucket of the colour draw.
    EXPECT_EQ(game.board()[p].tag, TemplateTag(round % 8));
    EXPECT_EQ(game.score(), 0);
  }
  EXPECT_EQ(random.Left(), 0u);
  for (int cell = 0; cell < kCellCount; ++cell) {
    EXPECT_EQ(game.board()[cell].background, (Rgb{9, 9, 9}));
  }
}

// The colour vanish starts the timer. The abort leaves it running, and only the next tick restores
// the flash colour and turns it off.
TEST_F(GameTest, AbortDuringAVanishLeavesTheTimerToRestoreTheBackground) {
  Given(R"(
      RRR...... ......... ......... ......... .........
      ......... ......... ......... .........)");
  random.Push(EightU(kRed));
  game.VanishColour();
  game.cmdSpielAbbrechen_Click();
  EXPECT_EQ(window.Count("timer off"), 0);
  window.log.clear();

  game.tmrTimer_Timer();
  EXPECT_EQ(window.log, (Log{"flash 0,127,0", "frame", "timer off"}));
}

}  // namespace
}  // namespace velmora::testing
