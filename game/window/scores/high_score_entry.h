// One place of the high score list and its 39-byte record in P1.dat. Players keep these files for
// years, so the layout is fixed byte for byte:
//   offset 0, 2 bytes  entryScore  16-bit signed, little-endian
//   offset 2, 20 bytes entryName   Windows-1252, left-aligned, padded with spaces
//   offset 22, 17 bytes entryDate  Windows-1252, left-aligned, padded with spaces
// The file holds 11 records: places 1 to 10 best first, and a hidden 11th place that takes a new
// entry before sorting and keeps the one that falls out of the top ten.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::scores {

inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kDateWidth = 17;
inline constexpr std::size_t kRecordSize = 2 + kNameWidth + kDateWidth;
inline constexpr std::size_t kRecordCount = 11;
inline constexpr std::size_t kShownPlaces = 10;
inline constexpr std::size_t kTableSize = kRecordSize * kRecordCount;  // 429

// Name and date are kept exactly as stored: always kNameWidth and kDateWidth bytes.
struct HighScoreEntry {
  std::int16_t entryScore = 0;
  std::string entryName = std::string(kNameWidth, ' ');
  std::string entryDate = std::string(kDateWidth, ' ');

  bool operator==(const HighScoreEntry&) const = default;
};

using HighScoreTable = std::array<HighScoreEntry, kRecordCount>;

// The text cut to `width` bytes or padded with spaces to it.
std::string FitField(std::string_view text, std::size_t width);

HighScoreEntry MakeEntry(std::int16_t score, std::string_view name, std::string_view date);

// Records beyond the end of `bytes` read as score 0 with blank texts (a record cut short keeps the
// bytes it has), so a short file is a table with empty places; bytes beyond the eleventh record
// are not part of the table.
HighScoreTable DecodeTable(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeTable(const HighScoreTable& table);

}  // namespace velmora::scores
