#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "board_text.h"
#include "game.h"
#include "recording_window.h"

namespace velmora::testing {
namespace {

// Chance from a seeded generator, with the 24-bit values the program's own generator gives.
class SeededRandom : public UniformSource {
 public:
  explicit SeededRandom(unsigned seed) : generator_(seed) {}
  void Reseed() override {}
  double Next() override { return static_cast<double>(generator_() >> 8) / 16777216.0; }

 private:
  std::mt19937 generator_;
};

// The state a cell's picture and flags must agree with, given its tag.
bool CellAgreesWithItsTag(const Cell& cell) {
  switch (cell.tag) {
    case Tag::Empty: return !cell.HasPicture();
    case Tag::Blocker: return cell.picture == kBlockerPicture && !cell.draggable;
    case Tag::Vanishing: return cell.picture == kFlame;
    default: return cell.picture == static_cast<int>(cell.tag) && cell.draggable;
  }
}

class Player {
 public:
  explicit Player(unsigned seed) : random_(seed * 7919u + 1), chooser_(seed), game_(window_, random_) {
    game_.Form_Load();
    window_.tenthPlace = 30;
    window_.onEvent = [this](const std::string& line) { CheckFirstChange(line); };
  }

  // Plays one game from the start button to the full board; returns its number of turns.
  int PlayOneGame() {
    game_.cmdSpielStarten_Click();
    int turns = 0;
    while (PlayOneTurn()) {
      ++turns;
      if (turns > 20000) {
        ADD_FAILURE() << "a game did not end";
        break;
      }
    }
    return turns;
  }

  int DropsOnPictures() const { return watchedDrops_; }

 private:
  bool PlayOneTurn() {
    std::vector<int> sources;
    for (int i = 0; i < kCellCount; ++i) {
      if (game_.CanStartDrag(i)) sources.push_back(i);
    }
    if (sources.empty()) return false;
    const int source = sources[Pick(static_cast<int>(sources.size()))];
    const int target = PickTarget();
    if (!game_.AcceptsDrop(target)) return true;

    const Board before = game_.board();
    const std::int16_t scoreBefore = game_.score();
    window_.log.clear();
    watchedDrop_ = before[target].HasPicture() ? &before : nullptr;
    game_.picP_DragDrop(target, source);
    watchedDrop_ = nullptr;
    CheckAfterTurn(before, scoreBefore);
    MaybeTick();
    return true;
  }

  // Mostly free cells, sometimes any cell, so that drops onto occupied cells happen too.
  int PickTarget() {
    if (Pick(5) == 0) return Pick(kCellCount);
    std::vector<int> free;
    for (int i = 0; i < kCellCount; ++i) {
      if (game_.board()[i].IsFree()) free.push_back(i);
    }
    return free.empty() ? Pick(kCellCount) : free[Pick(static_cast<int>(free.size()))];
  }

  // A drop onto a picture moves nothing: the first cell the turn changes is one detection clears
  // or one new cell lands on, and no other cell differs from the board before the drop.
  void CheckFirstChange(const std::string& line) {
    if (watchedDrop_ == nullptr || line.rfind("cell ", 0) != 0) return;
    const Board& before = *watchedDrop_;
    watchedDrop_ = nullptr;
    const int changed = std::stoi(line.substr(5));
    for (int i = 0; i < kCellCount; ++i) {
      if (i == changed) continue;
      EXPECT_EQ(game_.board()[i].tag, before[i].tag) << "cell " << i;
    }
    EXPECT_TRUE(game_.board()[changed].IsFree() || before[changed].IsFree());
    ++watchedDrops_;
  }

  void CheckAfterTurn(const Board& before, std::int16_t scoreBefore) {
    const Board& after = game_.board();
    int freeCells = 0, enabledCells = 0;
    for (int i = 0; i < kCellCount; ++i) {
      ASSERT_TRUE(CellAgreesWithItsTag(after[i])) << "cell " << i << "\n" << BoardText(after);
      if (before[i].tag == Tag::Blocker) {
        ASSERT_EQ(after[i].tag, Tag::Blocker) << "blocker " << i;
      }
      freeCells += after[i].IsFree() ? 1 : 0;
      enabledCells += after[i].enabled ? 1 : 0;
    }
    // A full board ends the game and only a full board does.
    ASSERT_EQ(freeCells == 0, enabledCells == 0) << BoardText(after);
    ASSERT_TRUE(enabledCells == 0 || enabledCells == kCellCount);

    const int bands = window_.Count("sound sounds\\sound3.wav async");
    const int squares = window_.Count("sound sounds\\sound4.wav async");
    ASSERT_EQ(game_.score() - scoreBefore, Game::bandPoints * bands + Game::squarePoints * squares);
    ASSERT_EQ(window_.Count("tree"), bands + squares);
    for (const std::string& line : window_.log) {
      if (line == "timer on") timerOn_ = true;
    }
  }

  void MaybeTick() {
    if (timerOn_ && Pick(2) == 0) {
      game_.tmrTimer_Timer();
      timerOn_ = false;
      for (int i = 0; i < kCellCount; ++i) ASSERT_NE(game_.board()[i].tag, Tag::Vanishing);
    }
  }

  int Pick(int count) { return static_cast<int>(chooser_() % static_cast<unsigned>(count)); }

  RecordingWindow window_;
  SeededRandom random_;
  std::mt19937 chooser_;
  Game game_;
  bool timerOn_ = false;
  const Board* watchedDrop_ = nullptr;
  int watchedDrops_ = 0;
};

TEST(Simulation, RandomGamesKeepTheRulesToTheEnd) {
  constexpr int kGames = 2000;
  long totalTurns = 0, dropsOnPictures = 0;
  for (unsigned seed = 1; seed <= kGames; ++seed) {
    Player player(seed);
    totalTurns += player.PlayOneGame();
    dropsOnPictures += player.DropsOnPictures();
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(totalTurns, kGames * 10);
  EXPECT_GT(dropsOnPictures, kGames);
}

}  // namespace
}  // namespace velmora::testing
