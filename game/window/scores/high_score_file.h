// P1.dat, the high score list on disk: read and changed one whole operation at a time, the file
// open only during it.
#pragma once

#include <optional>
#include <string>

#include "high_score_entry.h"

namespace velmora::scores {

// The game keeps its list in the folder it was started from.
inline constexpr const char* kHighScoreFileName = "P1.dat";

class HighScoreFile {
 public:
  explicit HighScoreFile(std::string path = kHighScoreFileName) : path_(std::move(path)) {}

  // The table as stored. A missing file is created empty and reads as a blank table. Nothing
  // when the file is there but cannot be read: then it must not be written either, or a list
  // the player could not see would be lost.
  std::optional<HighScoreTable> ReadTable() const;

  // Replaces records 1 to 11 in one step, keeping any bytes beyond them. False when the file
  // could not be written; it is then exactly as it was.
  bool WriteTable(const HighScoreTable& table) const;

  // Puts `entry` into the hidden eleventh place, sorts and writes the table. Answers the table
  // now on disk, or nothing when the file could not be read or written.
  std::optional<HighScoreTable> AddEntry(const HighScoreEntry& entry) const;

  // Empties all eleven places. Answers the blank table, or nothing when it could not be written.
  std::optional<HighScoreTable> Reset() const;

 private:
  std::string path_;
};

}  // namespace velmora::scores
