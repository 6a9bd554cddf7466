// Ordering of the high score table, best first.
#pragma once

#include <array>
#include <cstdint>

#include "high_score_entry.h"

namespace velmora::scores {

using ScoreColumn = std::array<std::int16_t, kRecordCount>;

// The eleven scores, highest first.
void SortScores(ScoreColumn& scores);

// The eleven entries, highest score first, each keeping its own name and date. Equal scores keep
// their order in the file, so an entry already listed stays above a newcomer with the same score.
HighScoreTable SortTable(const HighScoreTable& table);

}  // namespace velmora::scores
