/*
 * Converts between the in-memory high score table and its fixed byte image. Each record is read
 * and written field by field at fixed offsets, and text is forced to its field width by FitField.
 * DecodeTable starts from the encoding of a blank table, so input of any length decodes without
 * reading past its end.
 */
#include "high_score_entry.h"

#include <algorithm>

namespace velmora::scores {
namespace {

// The name starts at byte 2 and the date at byte 22.
constexpr std::size_t kNameOffset = 2;
constexpr std::size_t kDateOffset = kNameOffset + kNameWidth;

HighScoreEntry DecodeRecord(std::span<const std::uint8_t, kRecordSize> record) {
  HighScoreEntry entry;
  // Low byte first. The OR gives 0 to 65535, and the cast restores the sign: bytes 2C 01 give 300,
  // and FF FF give -1.
  entry.entryScore = static_cast<std::int16_t>(record[0] | record[1] << 8);
  entry.entryName.assign(record.begin() + kNameOffset, record.begin() + kDateOffset);
  entry.entryDate.assign(record.begin() + kDateOffset, record.end());
  return entry;
}

void EncodeRecord(const HighScoreEntry& entry, std::uint8_t* record) {
  // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF, which the
  // decoder reads back as -1.
  const auto score = static_cast<std::uint16_t>(entry.entryScore);
  record[0] = static_cast<std::uint8_t>(score & 0xFF);
  record[1] = static_cast<std::uint8_t>(score >> 8);
  // Refitting here keeps each field exactly its width, so the name copy never runs into the date
  // and no bytes are left over from the zeroed buffer.
  const std::string name = FitField(entry.entryName, kNameWidth);
  const std::string date = FitField(entry.entryDate, kDateWidth);
  std::copy(name.begin(), name.end(), record + kNameOffset);
  std::copy(date.begin(), date.end(), record + kDateOffset);
}

}  // namespace

std::string FitField(std::string_view text, std::size_t width) {
  // substr stops at the end of the text. For example, "Ann" at width 5 becomes "Ann" followed by
  // two spaces, and a longer text is cut at exactly `width` bytes.
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

HighScoreEntry MakeEntry(std::int16_t score, std::string_view name, std::string_view date) {
  return {score, FitField(name, kNameWidth), FitField(date, kDateWidth)};
}

HighScoreTable DecodeTable(std::span<const std::uint8_t> bytes) {
  // A blank table laid over the bytes there are: a record cut by the end of the file keeps the
  // fields it has, and the missing part reads as zero score bytes and spaces.
  std::vector<std::uint8_t> padded = EncodeTable(HighScoreTable{});
  // Bytes beyond kTableSize are ignored, and empty input gives the blank table.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kTableSize), padded.begin());
  HighScoreTable table;
  for (std::size_t i = 0; i < kRecordCount; ++i) {
    // first<kRecordSize> gives the fixed-extent span that DecodeRecord takes.
    table[i] = DecodeRecord(std::span(padded).subspan(i * kRecordSize).first<kRecordSize>());
  }
  return table;
}

std::vector<std::uint8_t> EncodeTable(const HighScoreTable& table) {
  // Zeroed first, then fully overwritten, since the three fields of each record together cover all
  // 39 bytes.
  std::vector<std::uint8_t> bytes(kTableSize);
  for (std::size_t i = 0; i < kRecordCount; ++i) EncodeRecord(table[i], &bytes[i * kRecordSize]);
  return bytes;
}

}  // namespace velmora::scores
