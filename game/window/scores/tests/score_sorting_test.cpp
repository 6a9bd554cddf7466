// Sorting the eleven places: highest first, every entry keeping its own name and date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_sorting.h"

namespace velmora::scores {
namespace {

// Includes both ends of the 16-bit range and repeated values.
TEST(ScoreSortingTest, SortScoresPutsHighestFirst) {
  const std::vector<std::pair<ScoreColumn, ScoreColumn>> cases = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 57}, {57, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {{-5, 32767, 0, -32768, 4, 4, 17, 0, 21, -1, 4}, {32767, 21, 17, 4, 4, 4, 0, 0, -1, -5, -32768}},
  };
  // Copied by value, so each pair's first column is sorted in place and compared with its second.
  for (auto [scores, sorted] : cases) {
    SortScores(scores);
    EXPECT_EQ(scores, sorted);
  }
}

// Entries named after their place in file order: "0 name" to "10 name", dated "0 date" to "10 date".
HighScoreTable TableOf(const ScoreColumn& scores) {
  HighScoreTable table;
  for (std::size_t i = 0; i < kRecordCount; ++i) {
    // Names and dates carry the file index, so the row test can tell which entry landed where.
    table[i] = MakeEntry(scores[i], std::to_string(i) + " name", std::to_string(i) + " date");
  }
  return table;
}

struct SortCase {
  const char* what;
  ScoreColumn scores;                  // in file order
  std::vector<std::size_t> fileOrder;  // the entry each row must show
};

TEST(ScoreSortingTest, SortTableKeepsEachEntrysNameAndDate) {
  // Ties keep file order. In "ties everywhere" the 7s at 1, 3, 7 and 10 come first, then the 3s at
  // 0, 2, 4 and 8, then the 0s at 5, 6 and 9.
  const std::vector<SortCase> cases = {
      {"new entry on top", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 100}, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"new entry falls out", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"tie with the new entry: the listed one stays above", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 50},
       {0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9}},
      {"ties everywhere", {3, 7, 3, 7, 3, 0, 0, 7, 3, 0, 7}, {1, 3, 7, 10, 0, 2, 4, 8, 5, 6, 9}},
      {"all equal", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"negative scores", {-1, 0, -32768, 2, 0, 0, 0, 0, 0, 0, 1}, {3, 10, 1, 4, 5, 6, 7, 8, 9, 0, 2}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HighScoreTable table = TableOf(c.scores);
    const HighScoreTable sorted = SortTable(table);
    for (std::size_t row = 0; row < kRecordCount; ++row) {
      // Whole entries are compared, so a name or date separated from its score fails.
      EXPECT_EQ(sorted[row], table[c.fileOrder[row]]) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace velmora::scores
