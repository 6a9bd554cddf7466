// Invalid input that gets past every earlier check and reaches the one aimed at: a too-far
// distance on the decoder's fast path, bad codes followed by a body that would decode, a repeat
// past the code-length count, a compressed size one byte short with the real byte behind it,
// password lengths outside the buffer, and file times in a zone with daylight saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "crc32.h"
#include "deflate_test_support.h"
#include "memory_streams.h"
#include "native_file_system.h"
#include "platform_files.h"
#include "sample_data.h"
#include "unlock_entry.h"

namespace zendrix::test {
namespace {

Bytes Letters(std::size_t count) {
  Bytes letters;
  for (std::size_t i = 0; i < count; ++i) letters.push_back(static_cast<std::uint8_t>('a' + i % 26));
  return letters;
}

TEST(InvalidData, TooFarDistanceOnTheFastPathStopsAfterTheValidSymbols) {
  // Hundreds of bytes of input remain around the bad match, so the fast loop decodes it.
  const Bytes before = Letters(300);
  for (const unsigned distance : {301u, 4000u, 32768u}) {
    BitWriter writer;
    writer.BlockHeader(true, 1);
    for (const std::uint8_t letter : before) writer.FixedLiteral(letter);
    writer.FixedMatch(20, distance);
    for (const std::uint8_t letter : Letters(300)) writer.FixedLiteral(letter);
    writer.FixedLiteral(256);
    const Decoded result = InflateBytes(writer.Finish());
    EXPECT_EQ(result.status, InflateStatus::kInvalidData) << distance;
    EXPECT_EQ(result.bytes, before) << distance;
  }
  // The same stream with the farthest allowed distance decodes.
  BitWriter writer;
  writer.BlockHeader(true, 1);
  for (const std::uint8_t letter : before) writer.FixedLiteral(letter);
  writer.FixedMatch(20, 300);
  for (const std::uint8_t letter : Letters(300)) writer.FixedLiteral(letter);
  writer.FixedLiteral(256);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.bytes.size(), 620u);
}

// Literal/length lengths for 'a', 'b', end of block and the length symbols 257 and 258.
std::vector<std::uint8_t> SmallLiteralLengths() {
  std::vector<std::uint8_t> lengths(259, 0);
  lengths['a'] = 2;
  lengths['b'] = 2;
  lengths[256] = 2;
  lengths[257] = 3;
  lengths[258] = 3;
  return lengths;
}

// "ab" and the end of block in the code given by `lengths`, behind its header.
Bytes BlockWithBody(const std::vector<std::uint8_t>& lengths,
                    const std::vector<std::uint8_t>& distances) {
  const DynamicCode code(lengths, distances);
  BitWriter writer;
  code.WriteHeader(writer, true);
  code.Literal(writer, 'a');
  code.Literal(writer, 'b');
  code.Literal(writer, 256);
  return writer.Finish();
}

TEST(InvalidData, IncompleteOrOverSubscribedCodesFailDespiteAValidBody) {
  const Decoded sound = InflateBytes(BlockWithBody(SmallLiteralLengths(), {1}));
  ASSERT_EQ(sound.status, InflateStatus::kOk);
  ASSERT_EQ(sound.bytes, TextBytes("ab"));

  std::vector<std::uint8_t> incomplete = SmallLiteralLengths();
  incomplete[258] = 4;  // one 4-bit code of space left unused
  std::vector<std::uint8_t> overSubscribed = SmallLiteralLengths();
  overSubscribed['c'] = 3;
  std::vector<std::uint8_t> longest = SmallLiteralLengths();
  longest[258] = 15;  // a 15-bit code where a 3-bit one fits: the space is not filled
  struct Case {
    const char* what;
    std::vector<std::uint8_t> literals;
    std::vector<std::uint8_t> distances;
  };
  const Case cases[] = {
      {"incomplete literal code", incomplete, {1}},
      {"over-subscribed literal code", overSubscribed, {1}},
      {"literal code with a 15-bit length left incomplete", longest, {1}},
      {"over-subscribed distance code", SmallLiteralLengths(), {1, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InflateBytes(BlockWithBody(c.literals, c.distances)).status,
              InflateStatus::kInvalidData)
        << c.what;
  }
}

TEST(InvalidData, RepeatPastTheCodeLengthCountFailsDespiteAValidBody) {
  const DynamicCode code(SmallLiteralLengths(), {1});
  for (const unsigned extra : {0u, 1u, 3u}) {  // repeats 3, 4 and 6 times where 2 are left
    std::vector<CodeLengthSymbol> symbols = PlainLengths(SmallLiteralLengths());
    symbols.pop_back();          // length 3 of symbol 258 ...
    symbols.push_back({16, extra});  // ... comes from repeating 257's, past the distance length
    BitWriter writer;
    DynamicHeader(writer, true, 259, 1, symbols);
    code.Literal(writer, 'a');
    code.Literal(writer, 256);
    EXPECT_EQ(InflateBytes(writer.Finish()).status, InflateStatus::kInvalidData) << extra;
  }
}

TEST(InvalidData, CompressedSizeOneByteShortIsNotReadPast) {
  MakeCrcTable();
  const Bytes data = MakeSample(SampleKind::kText, 100000, 4);
  const Bytes stream = ZlibDeflate(data, 9);
  for (const std::size_t size : {stream.size(), stream.size() - 1}) {
    MemorySource package(stream.data(), stream.size());  // the real last byte is there to read
    MemorySink sink;
    std::uint32_t crc = 0xFFFFFFFFu;
    bool errorFlag = false;
    EntryOutput output{sink, crc, errorFlag};
    Inflater inflater;
    const InflateStatus status =
        inflater.Inflate(package, static_cast<std::int32_t>(size), nullptr, output);
    if (size == stream.size()) {
      EXPECT_EQ(status, InflateStatus::kOk);
      EXPECT_EQ(sink.bytes, data);
    } else {
      EXPECT_EQ(status, InflateStatus::kInvalidData);
      ASSERT_LE(sink.bytes.size(), data.size());
      EXPECT_TRUE(std::equal(sink.bytes.begin(), sink.bytes.end(), data.begin()));
    }
  }
}

// The dialog reports a length the buffer cannot hold, or a negative one.
class LengthReportingDialog final : public PasswordPrompt {
 public:
  LengthReportingDialog(std::string text, std::int32_t length)
      : text_(std::move(text)), length_(length) {}
  int AskPassword(PasswordState& state) override {
    std::memcpy(state.PasswordBuffer, text_.c_str(), text_.size() + 1);
    state.PasswordLength = length_;
    ++shown;
    return kDialogConfirmed;
  }
  int shown = 0;

 private:
  std::string text_;
  std::int32_t length_;
};

Bytes EncryptedHeaderFor(const char* password, const EncryptedEntryInfo& entry) {
  std::uint8_t header[kEncryptionHeaderSize] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  ZipKeys keys;
  EncryptHeader(header, password, entry, keys);
  return Bytes(header, header + kEncryptionHeaderSize);
}

TEST(InvalidData, PasswordLengthsOutsideTheBufferAreClamped) {
  MakeCrcTable();
  constexpr EncryptedEntryInfo kEntry{0, 0x4E215A10u, 0xC0FFEE11u};
  const std::string longest(kPasswordBufferSize - 1, 'p');  // 79 characters fill the buffer
  struct Case {
    const char* password;       // the entry's
    std::string typed;
    std::int32_t length;
    UnlockResult result;
    int shown;
  };
  const Case cases[] = {
      {longest.c_str(), longest, kPasswordBufferSize, UnlockResult::kUnlocked, 1},
      {longest.c_str(), longest, kPasswordBufferSize + 1000, UnlockResult::kUnlocked, 1},
      {"right", "right", -1, UnlockResult::kSkipped, kPasswordPrompts},
      {"right", "right", -2147483647 - 1, UnlockResult::kSkipped, kPasswordPrompts},
  };
  for (const Case& c : cases) {
    const Bytes header = EncryptedHeaderFor(c.password, kEntry);
    MemorySource package(header.data(), header.size());
    std::int32_t remaining = kEncryptionHeaderSize;
    PasswordState passwords;
    LengthReportingDialog dialog(c.typed, c.length);
    ZipKeys keys;
    EXPECT_EQ(UnlockEntry(package, kEntry, remaining, passwords, dialog, keys), c.result) << c.length;
    EXPECT_EQ(dialog.shown, c.shown) << c.length;
    EXPECT_EQ(passwords.Password[kPasswordBufferSize - 1], '\0') << c.length;
  }
}

#ifndef _WIN32
// Central European time with its summer time, written out so that no zone database is needed.
class DaylightSavingZone {
 public:
  DaylightSavingZone() {
    const char* old = std::getenv("TZ");
    if (old != nullptr) saved_ = old;
    hadZone_ = old != nullptr;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~DaylightSavingZone() {
    if (hadZone_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadZone_ = false;
};

TEST(InvalidData, FileTimesFollowTheLocalZoneInSummerAndWinter) {
  DaylightSavingZone zone;
  NativeFileSystem files;
  ScratchFolder scratch;
  struct Stamp {
    int year, month, day, hour, minute, second;
    std::time_t utc;  // the same moment in UTC
  };
  const Stamp stamps[] = {
      {2009, 7, 14, 16, 45, 58, 1247582758},   // summer time: UTC+2
      {1999, 12, 31, 23, 59, 30, 946681170},   // winter time: UTC+1
      {2021, 10, 31, 1, 30, 0, 1635636600},    // the hour before the change back
  };
  for (const Stamp& s : stamps) {
    const auto date = static_cast<std::uint16_t>((s.year - 1980) << 9 | s.month << 5 | s.day);
    const auto time = static_cast<std::uint16_t>(s.hour << 11 | s.minute << 5 | s.second / 2);
    const std::string path = scratch.Join("t" + std::to_string(s.year) + ".txt");
    FileHandle out = files.CreateForWriting(path.c_str());
    ASSERT_NE(out, nullptr);
    files.SetLastWriteTime(out, date, time);
    EXPECT_TRUE(files.Close(out));
    std::string posixPath = path;
    std::replace(posixPath.begin(), posixPath.end(), '\\', '/');
    struct stat info {};
    ASSERT_EQ(::stat(posixPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, s.utc) << s.year;
  }
}
#endif

}  // namespace
}  // namespace zendrix::test
