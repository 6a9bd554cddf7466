/*
 * Tests square detection by QuadrateOben and QuadrateUnten: jokers forming a square, a block wider
 * or taller than three, the row split between the two searches, near misses, and the call order
 * around a scored square. Each test that expects a find scripts exactly one EightU draw, which the
 * scoring follow-up consumes. A search that finds nothing draws nothing, so running past the
 * script would fail the test.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(GameTest, NineJokersMakeASquare) {
  Given(R"(
      ......... ......... ......... .........
      ......... ......... JJJ...... JJJ...... JJJ......)");
  random.Push(EightU(kBlue));
  game.QuadrateUnten();
  EXPECT_TRUE(game.lowerSquareHit());
  EXPECT_EQ(CountFree(game.board()), kCellCount);
  EXPECT_EQ(game.score(), Game::squarePoints);
}

// The 3×4 block spans columns 1 to 4. Only columns 1 to 3 are cleared, leaving the J, Y, Y of
// column 4.
TEST_F(GameTest, ABlockOfThreeByFourScoresTheLowerNumberedSquare) {
  Given(R"(
      .YYYJ.... .YJYY.... .YYYY.... ......... .........
      ......... ......... ......... .........)");
  random.Push(EightU(kRed));
  game.QuadrateOben();
  EXPECT_EQ(Board(), Rows(R"(
      ....J.... ....Y.... ....Y.... ......... .........
      ......... ......... ......... .........)"));

  // Rows 4 to 7 hold the block, and rows 4 to 6 are cleared, leaving row 7.
  Given(R"(
      ......... ......... ......... ......... ..BBB....
      ..BBB.... ..BBB.... ..BBB.... .........)");
  random.Push(EightU(kRed));
  game.QuadrateUnten();
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ......... .........
      ......... ......... ..BBB.... .........)"));
}

// The G block starts at row 3 and the M block at row 4, so each search finds only its own block.
TEST_F(GameTest, RowThreeBelongsToTheUpperSearchAndRowFourToTheLower) {
  Given(R"(
      ......... ......... ......... GGG......
      GGG...MMM GGG...MMM ......MMM ......... .........)");
  random.Push(EightU(kRed));
  game.QuadrateOben();
  EXPECT_TRUE(game.upperSquareHit());
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... .........
      ......MMM ......MMM ......MMM ......... .........)"));
  // A second upper search finds nothing and draws nothing, so no value is scripted for it.
  game.QuadrateOben();
  EXPECT_FALSE(game.upperSquareHit());
  random.Push(EightU(kRed));
  game.QuadrateUnten();
  EXPECT_TRUE(game.lowerSquareHit());
  EXPECT_EQ(CountFree(game.board()), kCellCount);
}

TEST_F(GameTest, EightOfAColourAndOneOtherCellMakeNoSquare) {
  // The odd centre cell is tried as an empty cell, a blocker, flames and a different colour.
  for (char odd : {'.', 'X', 'F', 'R'}) {
    std::string rows =
        "CCC...... CCC...... CCC...... ......... ......... ......... ......... ......... .........";
    // Index 11 is row 1, column 1, counting the space that follows each nine-character row.
    rows[11] = odd;  // the centre of the block
    Given(rows);
    game.QuadrateOben();
    EXPECT_FALSE(game.upperSquareHit()) << odd;
    // The eight C cells always stay. An odd occupied centre leaves 72 free cells, and an empty
    // centre leaves 73.
    EXPECT_EQ(CountFree(game.board()), odd == '.' ? 73 : 72);
  }
}

TEST_F(GameTest, SquareScoresWithCellsDisabledThenVanishesAColourAndEnablesAll) {
  Given(R"(
      RRR...... RJR...... RRR...... ......... .......O.
      ......... ......... ......... .........)");
  // Cell 30 must end enabled like every other cell, whatever its state before the find.
  game.board()[30].enabled = false;  // an empty cell that was disabled before
  bool allDisabledDuringTree = false;
  window.onRedrawTree = [&] {
    allDisabledDuringTree = true;
    for (int i = 0; i < kCellCount; ++i) allDisabledDuringTree &= !game.board()[i].enabled;
    // Only the O at cell 43 remains, so the nine square cells are emptied before the points
    // arrive.
    EXPECT_EQ(CountFree(game.board()), 80);  // emptied before it is scored
  };
  // The draw picks orange, so the only orange cell, 43, turns to flames and the timer starts.
  random.Push(EightU(kOrange));
  game.QuadrateOben();

  EXPECT_TRUE(allDisabledDuringTree);
  for (int i = 0; i < kCellCount; ++i) EXPECT_TRUE(game.board()[i].enabled) << i;
  EXPECT_EQ(game.board()[43].tag, Tag::Vanishing);
  EXPECT_EQ(window.Calls(), (Log{"sound sounds\\sound4.wav async", "tree", "score 17", "reseed",
                                 "draw", "flash 240,240,70", "timer on"}));
}

}  // namespace
}  // namespace velmora::testing
