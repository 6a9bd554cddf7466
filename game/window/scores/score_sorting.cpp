#include "score_sorting.h"

#include <algorithm>
#include <functional>

namespace velmora::scores {

void SortScores(ScoreColumn& scores) { std::ranges::sort(scores, std::greater{}); }

HighScoreTable SortTable(const HighScoreTable& table) {
  ScoreColumn scores;
  std::ranges::transform(table, scores.begin(), &HighScoreEntry::entryScore);
  SortScores(scores);

  // Each row takes the first entry in file order that shows its score and is not taken yet, so
  // equal scores go to distinct entries.
  std::array<bool, kRecordCount> taken{};
  HighScoreTable sorted;
  for (std::size_t row = 0; row < kRecordCount; ++row) {
    std::size_t source = 0;
    while (taken[source] || table[source].entryScore != scores[row]) ++source;
    taken[source] = true;
    sorted[row] = table[source];
  }
  return sorted;
}

}  // namespace velmora::scores
