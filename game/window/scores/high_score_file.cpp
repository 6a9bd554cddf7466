/*
 * Every operation rereads the file, so what gets changed is the list on disk, not a copy kept in
 * memory. AddEntry and Reset are built on ReadTable and WriteTable, and they report any failure as
 * an empty optional.
 */
#include "high_score_file.h"

#include <vector>

#include "safe_file.h"
#include "score_sorting.h"

namespace velmora::scores {

std::optional<HighScoreTable> HighScoreFile::ReadTable() const {
  std::vector<std::uint8_t> bytes;
  switch (ReadFileHead(path_, kTableSize, bytes)) {
    case ReadOutcome::Failed:
      return std::nullopt;
    case ReadOutcome::Missing:
      // Created on first use like the game always did; a folder that refuses it still has a
      // blank list to show.
      CreateEmptyFile(path_);
      return HighScoreTable{};
    case ReadOutcome::Read:
      break;
  }
  // A short file decodes with its missing places blank.
  return DecodeTable(bytes);
}

bool HighScoreFile::WriteTable(const HighScoreTable& table) const {
  return RewriteFileHead(path_, EncodeTable(table));
}

std::optional<HighScoreTable> HighScoreFile::AddEntry(const HighScoreEntry& entry) const {
  std::optional<HighScoreTable> table = ReadTable();
  if (!table) return std::nullopt;
  (*table)[kRecordCount - 1] = MakeEntry(entry.entryScore, entry.entryName, entry.entryDate);
  const HighScoreTable sorted = SortTable(*table);
  // The sorted table is answered only once it is on disk.
  if (!WriteTable(sorted)) return std::nullopt;
  return sorted;
}

// Writes without reading first, so a list that cannot be read can still be reset.
std::optional<HighScoreTable> HighScoreFile::Reset() const {
  const HighScoreTable blank;
  if (!WriteTable(blank)) return std::nullopt;
  return blank;
}

}  // namespace velmora::scores
