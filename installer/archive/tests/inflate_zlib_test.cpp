// zlib as the reference: whatever its deflate produces, the decoder gives back byte for byte.
#include <zlib.h>

#include <gtest/gtest.h>

#include "deflate_test_support.h"
#include "sample_data.h"

namespace zendrix::test {
namespace {

// Each call compresses with zlib's own settings and needs the decoder's output, size, CRC and
// error flag to match.
void ExpectRoundTrip(const Bytes& data, int level, int windowBits, int strategy, int memLevel) {
  const Bytes stream = ZlibDeflate(data, level, windowBits, strategy, memLevel);
  const Decoded result = InflateBytes(stream);
  ASSERT_EQ(result.status, InflateStatus::kOk);
  ASSERT_EQ(result.bytes.size(), data.size());
  // Comparing with == prints no whole buffer when the check fails.
  EXPECT_TRUE(result.bytes == data);
  EXPECT_EQ(result.crc, ZlibCrc(data));
  // The sink takes every byte, so no short write should ever raise the flag.
  EXPECT_FALSE(result.errorFlag);
}

class InflateMatchesZlib : public testing::TestWithParam<SampleKind> {};

TEST_P(InflateMatchesZlib, EveryLevel) {
  const Bytes data = MakeSample(GetParam(), 150000, 7);
  // Level 0 gives only stored blocks, and the higher levels give dynamic blocks with more and
  // longer matches.
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    ExpectRoundTrip(data, level, 15, Z_DEFAULT_STRATEGY, 8);
  }
}

TEST_P(InflateMatchesZlib, EveryStrategy) {
  const Bytes data = MakeSample(GetParam(), 120000, 8);
  // Z_HUFFMAN_ONLY sends literals only, Z_RLE only matches at distance 1, and Z_FIXED only
  // fixed-code blocks.
  for (const int strategy : {Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
    for (const int level : {1, 6, 9}) {
      SCOPED_TRACE(testing::Message() << "strategy " << strategy << " level " << level);
      ExpectRoundTrip(data, level, 15, strategy, 8);
    }
  }
}

TEST_P(InflateMatchesZlib, SmallWindowsAndMemoryLevels) {
  const Bytes data = MakeSample(GetParam(), 90000, 9);
  for (int windowBits = 9; windowBits <= 15; ++windowBits) {
    // memLevel 1 and 9 are zlib's extremes, and they change how zlib buffers its symbols between
    // blocks.
    for (const int memLevel : {1, 9}) {
      SCOPED_TRACE(testing::Message() << "window bits " << windowBits << " mem " << memLevel);
      ExpectRoundTrip(data, 9, windowBits, Z_DEFAULT_STRATEGY, memLevel);
    }
  }
}

TEST_P(InflateMatchesZlib, SizesAroundTheWindow) {
  // The sizes reach empty input and land on either side of one and two windows.
  for (const std::size_t size : {0u, 1u, 2u, 257u, 32767u, 32768u, 32769u, 65536u, 65537u}) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    ExpectRoundTrip(MakeSample(GetParam(), size, 10), 6, 15, Z_DEFAULT_STRATEGY, 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InflateMatchesZlib,
                         testing::Values(SampleKind::kRandom, SampleKind::kText,
                                         SampleKind::kRecords, SampleKind::kLongRuns),
                         [](const auto& kind) { return std::string(SampleName(kind.param)); });

TEST(InflateMatchesZlibOnRealFiles, LicenceTextsAndAProgram) {
  for (const char* path : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                           "/bin/sh"}) {
    const Bytes data = ReadWholeFile(path);
    if (data.empty()) continue;  // not on this machine
    SCOPED_TRACE(path);
    for (const int level : {1, 6, 9}) ExpectRoundTrip(data, level, 15, Z_DEFAULT_STRATEGY, 8);
  }
}

}  // namespace
}  // namespace zendrix::test
