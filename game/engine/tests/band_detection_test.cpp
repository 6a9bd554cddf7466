/*
 * Tests band detection on text boards. It covers which window sums count as a band, which window
 * wins when several match, that one call clears one band, and that cells are emptied before the
 * sound, tree redraw and score.
 */
#include "game_fixture.h"

namespace velmora::testing {
namespace {

TEST_F(GameTest, FiveJokersInAColumnMakeABand) {
  Given(R"(
      ...J..... ...J..... ...J..... ...J..... ...J.....
      ......... ......... ......... .........)");
  // Five jokers in column 3 sum to 5, the all-joker entry of the band table.
  game.Spalten();
  EXPECT_TRUE(game.columnHit());
  EXPECT_EQ(CountFree(game.board()), kCellCount);
  EXPECT_EQ(game.score(), Game::bandPoints);
}

TEST_F(GameTest, OneColourWithJokersMakesABandInEveryDirection) {
  struct Case {
    const char* board;
    void (Game::*detect)();
    bool (Game::*hit)() const;
  };
  // Each board holds one matching window: row 8 from cell 74, column 8 from cell 8, down-right
  // from cell 31 and down-left from cell 40.
  const Case cases[] = {
      {"......... ......... ......... ......... ......... ......... ......... ......... ..BJBJB..",
       &Game::Zeilen, &Game::rowHit},
      {"........M ........J ........M ........M ........J ......... ......... ......... .........",
       &Game::Spalten, &Game::columnHit},
      {"......... ......... ......... ....C.... .....J... ......C.. .......J. ........C .........",
       &Game::Diagonalen, &Game::diagonalHit},
      {"......... ......... ......... ......... ....O.... ...O..... ..J...... .O....... O........",
       &Game::Diagonalen, &Game::diagonalHit},
  };
  for (const Case& c : cases) {
    Given(c.board);
    const int before = CountFree(game.board());
    (game.*c.detect)();
    EXPECT_TRUE((game.*c.hit)()) << c.board;
    // Exactly the five band cells become free.
    EXPECT_EQ(CountFree(game.board()), before + 5) << c.board;
  }
}

TEST_F(GameTest, IncompleteOrMixedLinesMakeNoBand) {
  const char* boards[] = {
      // four of a colour and a gap
      "GGGG.G... ......... ......... ......... ......... ......... ......... ......... .........",
      // two colours
      "RRRRO.... ......... ......... ......... ......... ......... ......... ......... .........",
      // a blocker or flames inside a line of one colour
      "YYXYY.... ......... ......... ......... ......... ......... ......... ......... .........",
      "......... BBBFB.... ......... ......... ......... ......... ......... ......... .........",
  };
  // Blockers and flames weigh 0, so YYXYY sums to 400000, not the 400001 that four yellows and a
  // joker give.
  for (const char* board : boards) {
    Given(board);
    const std::string before = Board();
    game.Spalten();
    game.Zeilen();
    game.Diagonalen();
    EXPECT_FALSE(game.columnHit() || game.rowHit() || game.diagonalHit()) << board;
    EXPECT_EQ(Board(), before);
  }
  // A miss reports nothing to the window.
  EXPECT_TRUE(window.log.empty());
}

TEST_F(GameTest, ARunOfSixScoresOnceFromTheLeftAndTheSixthCellStays) {
  Given(R"(
      ......... ......... ......... .RRRRRR.. .........
      ......... ......... ......... .........)");
  // Windows 16 (cells 28 to 32) and 17 (cells 29 to 33) both match; the first one wins, which
  // leaves cell 33.
  game.Zeilen();
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ......R.. .........
      ......... ......... ......... .........)"));
  EXPECT_EQ(game.score(), 4);
}

TEST_F(GameTest, DownRightDiagonalWinsOverAnEarlierDownLeftOne) {
  // The down-left band starts in row 0, the down-right one in row 4.
  Given(R"(
      ....G.... ...G..... ..G...... .G....... G...M....
      .....M... ......M.. .......M. ........M)");
  // Down-left window 0 from cell 4 comes earlier in its own order, yet the down-right band from
  // cell 40 is cleared first. The second call then finds the down-left band.
  game.Diagonalen();
  EXPECT_EQ(Board(), Rows(R"(
      ....G.... ...G..... ..G...... .G....... G........
      ......... ......... ......... .........)"));
  game.Diagonalen();
  EXPECT_EQ(CountFree(game.board()), kCellCount);
  EXPECT_EQ(game.score(), 8);
}

TEST_F(GameTest, TwoColumnBandsNeedTwoCallsLowerWindowFirst) {
  Given(R"(
      ......... ......... ......... ..C.....B ..C.....B
      ..C.....B ..C.....B ..C.....B .........)");
  // Column 2's window (start 29, k = 13) comes before column 8's (start 35, k = 43).
  game.Spalten();
  EXPECT_EQ(Board(), Rows(R"(
      ......... ......... ......... ........B ........B
      ........B ........B ........B .........)"));
  game.Spalten();
  EXPECT_TRUE(game.columnHit());
  EXPECT_EQ(CountFree(game.board()), kCellCount);
  // On an empty board the flag is reset to false.
  game.Spalten();
  EXPECT_FALSE(game.columnHit());
}

TEST_F(GameTest, BandIsEmptiedBeforeItIsScored) {
  Given(R"(
      ......... ......... ......... ......... .........
      ......... ......... ......... OOOOO....)");
  // The hook runs at the tree redraw inside Treffer5er, after the cells are cleared and before the
  // points are added.
  window.onRedrawTree = [&] {
    EXPECT_EQ(CountFree(game.board()), kCellCount);
    EXPECT_EQ(game.score(), 0);
  };
  game.Zeilen();
  EXPECT_EQ(window.Calls(),
            (std::vector<std::string>{"sound sounds\\sound3.wav async", "tree", "score 4"}));
  EXPECT_EQ(game.score(), 4);
}

}  // namespace
}  // namespace velmora::testing
