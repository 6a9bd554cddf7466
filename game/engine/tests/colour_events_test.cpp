/*
 * Tests the random colour events with scripted draws. A vanish turns each cell of the drawn colour
 * to flames until the timer tick empties them. The tests also cover the chance thresholds for a
 * vanish and a blocker, the blocker's search for a free cell, and the order of the window calls.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(GameTest, VanishTurnsEveryCellOfTheColourToFlamesUntilTheTick) {
  Given(R"(
      Y...Y.... ......... ....J.... ......... .........
      ......... ......... ......... ...Y.....)");
  // A vanish leaves the enabled flag alone.
  game.board()[4].enabled = false;
  // Yellow cells 0, 4 and 75 burn; the joker at cell 22 stays.
  random.Push(EightU(kYellow));
  game.VanishColour();

  EXPECT_EQ(Board(), Rows(R"(
      F...F.... ......... ....J.... ......... .........
      ......... ......... ......... ...F.....)"));
  EXPECT_EQ(game.board()[0].picture, kFlame);
  EXPECT_TRUE(game.board()[0].draggable);
  EXPECT_FALSE(game.board()[4].enabled);
  EXPECT_EQ(window.Calls(), (Log{"reseed", "draw", "flash 240,240,70", "timer on"}));

  window.log.clear();
  game.tmrTimer_Timer();
  // Only the joker is left, so 80 cells are free.
  EXPECT_EQ(CountFree(game.board()), 80);
  EXPECT_EQ(window.Calls(), (Log{"flash 0,127,0", "frame", "timer off"}));
}

TEST_F(GameTest, VanishOfAnAbsentColourStillFlashesAndTicks) {
  Given("RRR...... ......... ......... ......... ......... ......... ......... ......... .........");
  // No joker is on the board, yet the flash and the timer still run.
  random.Push(EightU(kJoker));
  game.VanishColour();
  EXPECT_EQ(CountFree(game.board()), 78);
  EXPECT_EQ(window.Calls(), (Log{"reseed", "draw", "flash 240,240,70", "timer on"}));
}

TEST_F(GameTest, EarlierFlamesAreEmptiedAtTheSameTickAsNewOnes) {
  Given("RRR...... JJ....... ......... ......... ......... ......... ......... ......... .........");
  random.Push({EightU(kRed), EightU(kJoker)});
  // The joker vanish comes before any tick, so the red flames are shown again and all five cells
  // empty together.
  game.VanishColour();
  game.VanishColour();
  EXPECT_EQ(Board(), Rows("FFF...... FF....... ......... ......... ......... ......... ......... ......... ........."));
  game.tmrTimer_Timer();
  EXPECT_EQ(CountFree(game.board()), kCellCount);
}

TEST_F(GameTest, MaybeVanishNeedsAChanceAboveSevenAndAlwaysDrawsTwice) {
  // Exactly 7 is not enough; the next four-decimal step above it is.
  const double atSeven = 7.0 / 7.1;
  const double above = 7.0001 / 7.1;
  for (double chance : {0.0, atSeven, above}) {
    Given("GG....... ......... ......... ......... ......... ......... ......... ......... .........");
    window.log.clear();
    random.Push({chance, EightU(kGreen)});
    game.MaybeVanishColour();
    const bool vanished = chance == above;
    EXPECT_EQ(game.board()[0].tag, vanished ? Tag::Vanishing : Tag::Green) << chance;
    EXPECT_EQ(window.Count("timer on"), vanished ? 1 : 0);
    // The colour is drawn even when the chance fails.
    EXPECT_EQ(window.Count("draw"), 2);
    EXPECT_EQ(window.log.front(), "reseed");
  }
}

TEST_F(GameTest, MaybeBlockerNeedsAChanceAboveNineAndSearchesAFreeCell) {
  const double atNine = 9.0 / 9.36;
  Given("RRRRRRRRR ......... ......... ......... ......... ......... ......... ......... .........");
  // At exactly 9 no blocker is placed, though the position is still drawn.
  random.Push({atNine, PositionU(40)});
  game.MaybePlaceBlocker();
  EXPECT_EQ(CountFree(game.board()), 72);

  window.log.clear();
  // Cells 3 and 8 are red, so the search keeps drawing until cell 9: one chance draw and three
  // position draws.
  random.Push({9.0001 / 9.36, PositionU(3), PositionU(8), PositionU(9)});
  game.MaybePlaceBlocker();
  const Cell& blocker = game.board()[9];
  EXPECT_EQ(blocker.tag, Tag::Blocker);
  EXPECT_EQ(blocker.picture, kBlockerPicture);
  EXPECT_FALSE(blocker.draggable);
  EXPECT_FALSE(game.CanStartDrag(9));
  EXPECT_EQ(window.Calls(), (Log{"reseed", "draw", "draw", "draw", "draw",
                                 "sound sounds\\sound5.wav sync"}));
}

TEST_F(GameTest, SilentBlockerIsPlacedAllTheSame) {
  window.soundOn = false;
  // 0.99 * 9.36 = 9.2664, which is above 9.
  random.Push({0.99, PositionU(0)});
  game.MaybePlaceBlocker();
  EXPECT_EQ(game.board()[0].tag, Tag::Blocker);
  EXPECT_EQ(window.Count("sound sounds\\sound5.wav sync"), 0);
}

TEST_F(GameTest, NoBandOrVanishEverRemovesABlocker) {
  Given(R"(
      XXXXX.... ......... ......... ......... .........
      ......... ......... ......... .........)");
  // Blockers show kBlockerPicture, which none of the vanished colours 0 to 7 equals.
  for (int k = 0; k < 8; ++k) {
    random.Push(EightU(k));
    game.VanishColour();
    game.tmrTimer_Timer();
  }
  // Five blockers sum to 0, which no band pattern equals.
  game.Zeilen();
  EXPECT_EQ(CountFree(game.board()), 76);
  EXPECT_FALSE(game.rowHit());
}

}  // namespace
}  // namespace velmora::testing
