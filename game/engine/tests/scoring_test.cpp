/*
 * Tests scoring through the GameTest fixture: the cap on the score, silent play, and which drags
 * and drops the game accepts while a band or square is being scored. The tests act in the middle
 * of scoring through onRedrawTree, which runs inside the tree redraw.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(GameTest, ScoreStopsAtItsLargestValue) {
  const char* band = "RRRRR.... ......... ......... ......... ......... ......... ......... ......... .........";
  int expected = 0;
  // 8200 bands at 4 points each would reach 32800, past the int16 maximum of 32767, so the cap is
  // hit inside the loop.
  for (int n = 0; n < 8200; ++n) {
    Given(band);
    game.Zeilen();
    expected = std::min(expected + 4, 32767);
    ASSERT_EQ(game.score(), expected);
  }
  EXPECT_EQ(game.score(), 32767);
  EXPECT_EQ(window.log.back(), "score 32767");
}

TEST_F(GameTest, SilentScoringChangesNothingButTheSound) {
  window.soundOn = false;
  Given("JJJJJ.... ......... ......... ......... ......... ......... ......... ......... .........");
  game.Zeilen();
  EXPECT_EQ(window.Calls(), (Log{"tree", "score 4"}));
}

TEST_F(GameTest, ADropWaitingDuringABandIsHandledAfterTheCueAndBeforeThePoints) {
  // Row 0 holds a band; a drop of cell 80 onto cell 72 waits in the window until the tree redraw.
  Given(R"(
      GGGGG.... ......... ......... ......... .........
      ......... ......... ......... ........B)");
  // The hook runs during the band's tree redraw. Score 0 there shows the points are added only
  // after the waiting drop has been handled.
  window.onRedrawTree = [&] {
    EXPECT_TRUE(game.AcceptsDrop(72));
    ScriptQuietNewCells(kRed, 10, kRed, 20, kRed, 30);
    game.picP_DragDrop(72, 80);
    EXPECT_EQ(game.score(), 0);
  };
  game.Zeilen();
  EXPECT_EQ(game.board()[72].tag, Tag::Blue);
  EXPECT_EQ(game.score(), 4);
  EXPECT_TRUE(game.rowHit());
}

TEST_F(GameTest, NoDropIsAcceptedWhileASquareIsScored) {
  Given(R"(
      ......... ......... ......... ......... .........
      ......... MMM...... MMM...... MMM.....B)");
  bool anyAccepted = false;
  window.onRedrawTree = [&] {
    for (int i = 0; i < kCellCount; ++i) anyAccepted |= game.AcceptsDrop(i) || game.CanStartDrag(i);
  };
  // This is the one draw the scored square's follow-up consumes; any further draw would fail the
  // script.
  random.Push(EightU(kGreen));
  game.QuadrateUnten();
  EXPECT_FALSE(anyAccepted);
  // Once scoring ends, the moved picture at 80 can be dragged again.
  EXPECT_TRUE(game.CanStartDrag(80));
}

}  // namespace
}  // namespace velmora::testing
