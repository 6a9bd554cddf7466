/*
 * Checks CrcUpdate against known check values and against zlib's crc32 over many lengths,
 * alignments and piecewise feeds, and checks CrcByte and FoldCrc against the table routines. Crc
 * follows the usual convention, starting the register at 0xFFFFFFFF and inverting the result,
 * which matches zlib's crc32 started from 0.
 */
#include <zlib.h>

#include <gtest/gtest.h>

#include "crc32.h"
#include "crc32_folding.h"
#include "deflate_test_support.h"

namespace zendrix::test {
namespace {

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
  MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  CrcUpdate(data, static_cast<std::int32_t>(size), crc);
  return crc ^ 0xFFFFFFFFu;
}

TEST(Crc32, CheckValues) {
  EXPECT_EQ(Crc(TextBytes("abc").data(), 3), 0x352441C2u);
  EXPECT_EQ(Crc(TextBytes("123456789").data(), 9), 0xCBF43926u);
  // For empty input the register stays at 0xFFFFFFFF, and inverting it gives 0.
  EXPECT_EQ(Crc(nullptr, 0), 0u);
}

TEST(Crc32, CountsOfZeroOrLessChangeNothing) {
  MakeCrcTable();
  std::uint32_t crc = 0x12345678u;
  const std::uint8_t byte = 1;
  CrcUpdate(&byte, 0, crc);
  CrcUpdate(&byte, -5, crc);
  EXPECT_EQ(crc, 0x12345678u);
}

TEST(Crc32, MatchesZlibForEveryLengthAndAlignment) {
  const Bytes data = RandomBytes(5000, 3);
  for (std::size_t offset = 0; offset < 16; ++offset) {
    // The step is 1 below size 16, 2 from 16 and 3 from 32, so short sizes are all tried while
    // longer ones are sampled, each at 16 start offsets.
    for (std::size_t size = 0; size + offset <= 700; size += 1 + size / 16) {
      ASSERT_EQ(Crc(data.data() + offset, size),
                crc32(0, data.data() + offset, static_cast<uInt>(size)))
          << "offset " << offset << " size " << size;
    }
  }
  EXPECT_EQ(Crc(data.data(), data.size()), ZlibCrc(data));
}

TEST(Crc32, LongBuffersInPiecesMatchZlib) {
  const Bytes data = RandomBytes(3 * 1024 * 1024 + 77, 4);
  MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  // The register carries across 96 pieces of 32768 bytes and a last piece of 77 bytes.
  for (std::size_t pos = 0; pos < data.size(); pos += 32768) {
    const std::size_t n = std::min<std::size_t>(32768, data.size() - pos);
    CrcUpdate(data.data() + pos, static_cast<std::int32_t>(n), crc);
  }
  EXPECT_EQ(crc ^ 0xFFFFFFFFu, ZlibCrc(data));
}

TEST(Crc32, ByteAtATimeAgreesWithTheBulkRoutine) {
  MakeCrcTable();
  const Bytes data = RandomBytes(1000, 5);
  std::uint32_t bytewise = 0xFFFFFFFFu;
  for (const std::uint8_t b : data) bytewise = CrcByte(b, bytewise);
  std::uint32_t bulk = 0xFFFFFFFFu;
  CrcUpdate(data.data(), static_cast<std::int32_t>(data.size()), bulk);
  EXPECT_EQ(bytewise, bulk);
}

TEST(Crc32, FoldingAgreesWithTheTablesWhereTheProcessorHasIt) {
  MakeCrcTable();
  if (!HasCrcFolding()) GTEST_SKIP() << "no carry-less multiplication";
  const Bytes data = RandomBytes(4096, 6);
  // Sizes run from 64 upward in steps of 112, so every size is a multiple of 16. Both sides start
  // from the same non-standard register, so a mishandled initial value would show.
  for (std::size_t size = 64; size <= data.size(); size += 16 * 7) {
    std::uint32_t bytewise = 0xA5A5A5A5u;
    for (std::size_t i = 0; i < size; ++i) bytewise = CrcByte(data[i], bytewise);
    EXPECT_EQ(FoldCrc(data.data(), size, 0xA5A5A5A5u), bytewise) << "size " << size;
  }
}

}  // namespace
}  // namespace zendrix::test
