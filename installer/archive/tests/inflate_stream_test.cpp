// Hand-built Deflate streams for the decoder's edge cases and invalid-data rules.
#include <gtest/gtest.h>

#include "deflate_test_support.h"

namespace zendrix::test {
namespace {

// What an LZ77 back-reference means: each byte copies the one `distance` before it.
void ApplyMatch(Bytes& out, unsigned length, unsigned distance) {
  // Copying one byte at a time lets a distance shorter than the length reread bytes this same copy
  // has just written.
  for (unsigned i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
}

// A stored block cannot exceed 65535 bytes; longer data takes several.
void StoredBlocks(BitWriter& writer, const Bytes& data, bool last) {
  for (std::size_t start = 0; start < data.size(); start += 65535) {
    const std::size_t end = std::min(data.size(), start + 65535);
    // Only the chunk that reaches the end of the data may carry the final flag, so earlier chunks
    // stay non-final.
    writer.StoredBlock(last && end == data.size(), Bytes(data.begin() + static_cast<long>(start),
                                                          data.begin() + static_cast<long>(end)));
  }
}

TEST(InflateStored, FinalEmptyBlockWritesNothing) {
  BitWriter writer;
  writer.StoredBlock(true, {});
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_TRUE(result.bytes.empty());
  EXPECT_TRUE(result.writeSizes.empty());
  // No output means no writes, and the CRC result stays 0.
  EXPECT_EQ(result.crc, 0u);
}

TEST(InflateStored, WrongComplementStopsAfterEarlierBlocks) {
  BitWriter writer;
  writer.StoredBlock(false, TextBytes("kept"));
  writer.BlockHeader(true, 0);
  writer.AlignToByte();
  writer.Bits(3, 16);
  writer.Bits(0xFFFF, 16);  // the complement of 3 would be 0xFFFC
  writer.Bits(0x616263, 24);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kInvalidData);
  EXPECT_EQ(result.bytes, TextBytes("kept"));
  // The three bytes after the bad header never enter the CRC.
  EXPECT_NE(result.crc, ZlibCrc(TextBytes("keptabc")));
}

TEST(InflateStored, BlockCutShortKeepsItsAvailableBytes) {
  BitWriter writer;
  writer.StoredBlock(true, TextBytes("abcdef"));
  Bytes stream = writer.Finish();
  // A stored block ends on its last data byte, so dropping two bytes removes "ef" and nothing of
  // the header.
  stream.resize(stream.size() - 2);
  const Decoded result = InflateBytes(stream);
  EXPECT_EQ(result.status, InflateStatus::kInvalidData);
  EXPECT_EQ(result.bytes, TextBytes("abcd"));
}

TEST(InflateWindow, ExactlyOneWindowIsWrittenByTheInBlockFlushAlone) {
  const Bytes data = RandomBytes(32768);
  BitWriter stored;
  stored.StoredBlock(true, data);
  BitWriter fixed;
  fixed.BlockHeader(true, 1);
  fixed.FixedLiteral('z');
  Bytes expected{'z'};
  while (expected.size() < 32768) {
    const std::size_t left = 32768 - expected.size();
    std::size_t length = std::min<std::size_t>(258, left);
    // With 260 bytes left, a length of 258 would strand 2, so it becomes 257 and leaves 3 for a
    // last match.
    if (left - length > 0 && left - length < 3) length = left - 3;  // no match shorter than 3
    fixed.FixedMatch(static_cast<unsigned>(length), 1);
    ApplyMatch(expected, static_cast<unsigned>(length), 1);
  }
  fixed.FixedLiteral(256);
  // The stored stream and the fixed stream of matches both produce exactly one window, and each
  // must be written in a single write.
  for (const auto& [stream, want] : {std::pair{stored.Finish(), data}, {fixed.Finish(), expected}}) {
    const Decoded result = InflateBytes(stream);
    EXPECT_EQ(result.status, InflateStatus::kOk);
    // A single write of 32768 means no extra empty write follows once the block ends.
    EXPECT_EQ(result.writeSizes, std::vector<std::int32_t>{32768});
    EXPECT_EQ(result.bytes, want);
    EXPECT_EQ(result.crc, ZlibCrc(want));
  }
}

TEST(InflateWindow, OutputIsWrittenInWholeWindowsThenTheRest) {
  const Bytes data = RandomBytes(3 * 32768 + 5);
  BitWriter writer;
  // 98309 bytes take two stored blocks, yet the writes follow the window size, not the block
  // boundaries.
  StoredBlocks(writer, data, true);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.writeSizes, (std::vector<std::int32_t>{32768, 32768, 32768, 5}));
  EXPECT_EQ(result.bytes, data);
}

TEST(InflateWindow, BackReferencesReachBehindTheFlushUpToTheWholeWindow) {
  Bytes expected = RandomBytes(40000);
  BitWriter writer;
  // The 40000 stored bytes make distance 32768 reachable from the first match on.
  StoredBlocks(writer, expected, false);
  writer.BlockHeader(true, 1);
  // Distances up to the whole window, across flushes and the moves of the history within the
  // decoder's buffer (the stream is over 200 KiB long).
  const std::pair<unsigned, unsigned> matches[] = {{258, 32768}, {3, 32768}, {17, 32767},
                                                   {258, 32761}, {100, 1},   {258, 32768},
                                                   {5, 7},       {258, 8000}, {9, 32768}};
  for (int round = 0; round < 200; ++round) {
    for (const auto& [length, distance] : matches) {
      writer.FixedMatch(length, distance);
      ApplyMatch(expected, length, distance);
    }
  }
  writer.FixedLiteral(256);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.bytes, expected);
  EXPECT_EQ(result.crc, ZlibCrc(expected));
  // Whole windows, whatever the fast loop wrote ahead of a flush.
  ASSERT_EQ(result.writeSizes.size(), (expected.size() + 32767) / 32768);
  // Every write but the last must be a whole window.
  for (std::size_t i = 0; i + 1 < result.writeSizes.size(); ++i) {
    EXPECT_EQ(result.writeSizes[i], 32768) << "write " << i;
  }
}

TEST(InflateFixed, OverlappingCopiesRepeatTheirPattern) {
  // Distance 1 repeats one letter 258 times, and the larger distances repeat a longer pattern
  // while the copy overlaps itself.
  for (unsigned distance = 1; distance <= 9; ++distance) {
    BitWriter writer;
    writer.BlockHeader(true, 1);
    Bytes expected;
    for (unsigned i = 0; i < distance; ++i) {
      writer.FixedLiteral('a' + i);
      expected.push_back(static_cast<std::uint8_t>('a' + i));
    }
    writer.FixedMatch(258, distance);
    ApplyMatch(expected, 258, distance);
    writer.FixedLiteral(256);
    const Decoded result = InflateBytes(writer.Finish());
    EXPECT_EQ(result.status, InflateStatus::kOk) << "distance " << distance;
    EXPECT_EQ(result.bytes, expected) << "distance " << distance;
  }
}

TEST(InflateFixed, TwoFixedBlocksInOneEntry) {
  BitWriter writer;
  writer.BlockHeader(false, 1);
  for (const char c : std::string("fixed ")) writer.FixedLiteral(static_cast<std::uint8_t>(c));
  writer.FixedLiteral(256);
  writer.BlockHeader(true, 1);
  writer.FixedLiteral('x');
  // "fixed x" is 7 bytes, so distance 7 reaches back into the first block and copies "fix".
  writer.FixedMatch(3, 7);
  writer.FixedLiteral(256);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.bytes, TextBytes("fixed xfix"));
}

TEST(InflateFixed, LastCodeEndingInTheLastByteDecodes) {
  // 3 header bits, six 9-bit literals and a 7-bit end code make exactly 64 bits: the decoder
  // looks ahead past the end but must judge only the bits it uses.
  BitWriter writer;
  writer.BlockHeader(true, 1);
  Bytes expected;
  for (unsigned i = 0; i < 6; ++i) {
    // Literals 200 to 205 lie in the fixed code's 9-bit range, which is what makes the total come
    // to 64 bits.
    writer.FixedLiteral(200 + i);
    expected.push_back(static_cast<std::uint8_t>(200 + i));
  }
  writer.FixedLiteral(256);
  const Bytes stream = writer.Finish();
  ASSERT_EQ(stream.size(), 8u);
  const Decoded whole = InflateBytes(stream);
  EXPECT_EQ(whole.status, InflateStatus::kOk);
  EXPECT_EQ(whole.bytes, expected);

  // Without the last byte, 56 bits remain: the header and five literals use 48, and the sixth
  // literal would need 57, so it is lost.
  const Decoded cut = InflateBytes(Bytes(stream.begin(), stream.end() - 1));
  EXPECT_EQ(cut.status, InflateStatus::kInvalidData);
  EXPECT_EQ(cut.bytes, Bytes(expected.begin(), expected.end() - 1));
}

TEST(InflateInvalid, EveryRuleStopsTheEntryKeepingEarlierOutput) {
  struct Case {
    const char* name;
    void (*tail)(BitWriter&);
  };
  const Case cases[] = {
      {"block type 3", [](BitWriter& w) { w.BlockHeader(true, 3); }},
      {"literal/length code 286", [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedLiteral(286); }},
      {"literal/length code 287", [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedLiteral(287); }},
      {"distance code 30",
       [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedLiteral(257); w.Code(30, 5); }},
      {"distance code 31",
       [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedLiteral(257); w.Code(31, 5); }},
      {"distance before the entry's first byte",
       [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedMatch(3, 5); }},
      {"input ends inside a block", [](BitWriter& w) { w.BlockHeader(true, 1); w.FixedLiteral('q'); }},
  };
  for (const Case& c : cases) {
    BitWriter writer;
    writer.StoredBlock(false, TextBytes("head"));
    c.tail(writer);
    const Decoded result = InflateBytes(writer.Finish());
    EXPECT_EQ(result.status, InflateStatus::kInvalidData) << c.name;
    // "head", plus the one literal of the cut stream, is all that reaches the output.
    EXPECT_EQ(Bytes(result.bytes.begin(), result.bytes.begin() + 4), TextBytes("head")) << c.name;
    EXPECT_LE(result.bytes.size(), 5u) << c.name;
  }
}

TEST(InflateInvalid, DistanceReachingOneBeforeTheStartIsRefusedButTheStartItselfIsNot) {
  // Distance 4 reaches exactly the entry's first byte, while 5 reaches one byte before it.
  for (const unsigned distance : {4u, 5u}) {
    BitWriter writer;
    writer.StoredBlock(false, TextBytes("abcd"));
    writer.BlockHeader(true, 1);
    writer.FixedMatch(3, distance);
    writer.FixedLiteral(256);
    const Decoded result = InflateBytes(writer.Finish());
    if (distance == 4) {
      EXPECT_EQ(result.status, InflateStatus::kOk);
      // "abcd" and three bytes copied from 4 back give "abcdabc".
      EXPECT_EQ(result.bytes, TextBytes("abcdabc"));
    } else {
      EXPECT_EQ(result.status, InflateStatus::kInvalidData);
    }
  }
}

// Literal/length lengths giving 'a', 'b', end of block and length symbols 257 and 258 codes.
std::vector<std::uint8_t> SmallLiteralLengths() {
  // 257 zero lengths plus the two pushes make 259 entries, one per literal/length symbol up to
  // 258.
  std::vector<std::uint8_t> lengths(257, 0);
  lengths['a'] = 2;
  lengths['b'] = 2;
  // Three 2-bit codes and two 3-bit codes fill the space exactly: 3/4 + 2/8 = 1.
  lengths[256] = 2;
  lengths.push_back(3);  // 257
  lengths.push_back(3);  // 258
  return lengths;
}

TEST(InflateDynamic, DistanceCodeWithOneCodeOfOneBitIsAccepted) {
  // A single 1-bit distance code uses only half the code space, yet it must be accepted as a
  // complete code.
  const DynamicCode code(SmallLiteralLengths(), {0, 0, 0, 1});  // only distance symbol 3 (4)
  BitWriter writer;
  code.WriteHeader(writer, true);
  code.Literal(writer, 'a');
  code.Literal(writer, 'b');
  code.Literal(writer, 'a');
  code.Literal(writer, 'b');
  // Deflate's length symbol 258 and distance symbol 3 both mean 4, so "abab" is copied once more
  // into "abababab".
  code.Literal(writer, 258);  // length 4
  code.Distance(writer, 3);   // distance 4
  code.Literal(writer, 256);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.bytes, TextBytes("abababab"));
}

TEST(InflateDynamic, CodeLengthsStartingWithARepeatRepeatLengthZero) {
  // Symbol 16 first repeats length 0 three times: 'a'..'c' get no code, as 17 would give.
  std::vector<CodeLengthSymbol> symbols = {{16, 0}};
  std::vector<std::uint8_t> lengths(257 + 1, 0);
  lengths['d'] = 1;
  lengths[256] = 1;
  lengths[257] = 0;
  // Indexing starts at 3 because the leading repeat already covered symbols 0 to 2.
  for (unsigned i = 3; i < lengths.size(); ++i) symbols.push_back({lengths[i]});
  symbols.push_back({1});  // one distance code
  const std::vector<std::uint8_t> literalLengths(lengths.begin(), lengths.end());
  const std::vector<std::uint32_t> codes = CanonicalCodes(literalLengths);
  BitWriter writer;
  // 258 literal/length lengths and 1 distance length follow the code-length code.
  DynamicHeader(writer, true, 258, 1, symbols);
  writer.Code(codes['d'], 1);
  writer.Code(codes['d'], 1);
  writer.Code(codes[256], 1);
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_EQ(result.bytes, TextBytes("dd"));
}

TEST(InflateDynamic, BlockOfLiteralsOnlyNeedsNoDistanceCode) {
  const DynamicCode code(SmallLiteralLengths(), {0});
  BitWriter writer;
  code.WriteHeader(writer, false);
  code.Literal(writer, 'b');
  code.Literal(writer, 256);
  code.WriteHeader(writer, true);
  code.Literal(writer, 'a');
  // The first block proves a block that uses only literals decodes with an empty distance code,
  // and "ba" from both blocks stays in the output.
  code.Literal(writer, 257);  // a length with no distance code to follow it
  const Decoded result = InflateBytes(writer.Finish());
  EXPECT_EQ(result.status, InflateStatus::kInvalidData);
  EXPECT_EQ(result.bytes, TextBytes("ba"));
}

TEST(InflateDynamic, MalformedHeadersAreInvalidData) {
  std::vector<std::uint8_t> incomplete = SmallLiteralLengths();
  // 1/4 + 1/4 + 1/8 + 1/8 + 1/8 covers only 7/8 of the code space.
  incomplete['b'] = 3;  // leaves one 3-bit code unused
  std::vector<std::uint8_t> overSubscribed = SmallLiteralLengths();
  // A fourth 2-bit code, with the two 3-bit ones, needs 5/4 of the code space.
  overSubscribed['c'] = 2;
  for (const auto& lengths : {incomplete, overSubscribed}) {
    const DynamicCode code(lengths, {1});
    BitWriter writer;
    code.WriteHeader(writer, true);
    // Sixteen zero bits give the decoder a body to read, so the failure comes from the header and
    // not from input running out.
    writer.Bits(0, 16);
    EXPECT_EQ(InflateBytes(writer.Finish()).status, InflateStatus::kInvalidData);
  }

  BitWriter overSubscribedDistances;
  // Three 1-bit distance codes need 3/2 of the space.
  DynamicCode(SmallLiteralLengths(), {1, 1, 1}).WriteHeader(overSubscribedDistances, true);
  overSubscribedDistances.Bits(0, 16);
  EXPECT_EQ(InflateBytes(overSubscribedDistances.Finish()).status, InflateStatus::kInvalidData);

  BitWriter repeatPastEnd;
  std::vector<CodeLengthSymbol> symbols = PlainLengths(SmallLiteralLengths());
  symbols.pop_back();
  symbols.push_back({16, 0});  // repeats 3 lengths where only 2 (258 and one distance) are left
  DynamicHeader(repeatPastEnd, true, 259, 1, symbols);
  repeatPastEnd.Bits(0, 16);
  EXPECT_EQ(InflateBytes(repeatPastEnd.Finish()).status, InflateStatus::kInvalidData);

  BitWriter incompleteCodeLengthCode;
  incompleteCodeLengthCode.BlockHeader(true, 2);
  // HLIT and HDIST of 0 give 257 literal/length lengths and 1 distance length.
  incompleteCodeLengthCode.Bits(0, 5 + 5);
  incompleteCodeLengthCode.Bits(0, 4);   // four code-length code lengths
  incompleteCodeLengthCode.Bits(1, 3);   // symbol 16 only, one bit: half the code space
  // Deflate sends code-length code lengths in the order 16, 17, 18, 0, so these six bits give 17
  // and 18 no code.
  incompleteCodeLengthCode.Bits(0, 6);
  incompleteCodeLengthCode.Bits(2, 3);   // symbol 0 takes two bits: a quarter is left over
  incompleteCodeLengthCode.Bits(0, 16);
  EXPECT_EQ(InflateBytes(incompleteCodeLengthCode.Finish()).status, InflateStatus::kInvalidData);
}

class ShortWritingSink final : public ByteSink {
 public:
  std::int32_t Write(const std::uint8_t*, std::int32_t count) override {
    // Only the first write is one byte short; every later write takes everything.
    return writes++ == 0 ? count - 1 : count;
  }
  int writes = 0;
};

TEST(InflateWindow, ShortWriteOfAnInBlockFlushSetsTheErrorFlag) {
  const Bytes data = RandomBytes(70000);
  ShortWritingSink sink;
  // 70000 bytes make writes of 32768, 32768 and 4464, so the short write is the first in-block
  // flush.
  const DecodedInto result = InflateInto(ZlibDeflate(data, 6), sink);
  EXPECT_EQ(result.status, InflateStatus::kOk);
  EXPECT_TRUE(result.errorFlag);
  // Three writes show that decoding and writing go on after the short one.
  EXPECT_EQ(sink.writes, 3);
  // The CRC covers the decoded bytes, whatever reached the disk.
  EXPECT_EQ(result.crc, ZlibCrc(data));
}

}  // namespace
}  // namespace zendrix::test
