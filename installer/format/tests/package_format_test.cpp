#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "package_header.h"
#include "text_scramble.h"
#include "volume_name.h"

namespace zendrix {
namespace {

// A header written out by hand: every multi-byte field little-endian at its own offset, with
// distinct values so that a swapped or shifted field shows.
constexpr std::uint8_t kHandMadeHeader[kPackageHeaderSize] = {
    'M', 'R', 'I',           // magic
    0,                       // unattended
    24, 12, 1, 21,           // title, INF name, administrator only, note
    0xFF, 0xFF, 0xFF, 0xFF,  // message length -1: none stored
    0x10, 0x27, 0, 0,        // licence length 10000
    1, 0, 1,                 // hide Info, single volume, advpack
    0x78, 0x56, 0x34, 0x12,  // total size
};

TEST(PackageHeader, DecodesAndEncodesEveryFieldAtItsOffset) {
  PackageHeader header;
  ASSERT_TRUE(DecodePackageHeader(kHandMadeHeader, header));
  EXPECT_EQ(header.waitForUser, 0);
  EXPECT_EQ(header.titleLength, 24);
  EXPECT_EQ(header.infNameLength, 12);
  EXPECT_EQ(header.adminOnly, 1);
  EXPECT_EQ(header.noteLength, 21);
  EXPECT_EQ(header.messageLength, -1);
  EXPECT_EQ(header.licenceLength, 10000);
  EXPECT_EQ(header.hideInfoButton, 1);
  EXPECT_EQ(header.multiVolume, 0);
  EXPECT_EQ(header.useAdvpack, 1);
  EXPECT_EQ(header.totalSize, 0x12345678u);

  std::uint8_t encoded[kPackageHeaderSize];
  EncodePackageHeader(header, encoded);
  EXPECT_EQ(0, std::memcmp(encoded, kHandMadeHeader, kPackageHeaderSize));
}

TEST(PackageHeader, RefusesEveryWrongMagicByte) {
  for (int i = 0; i < 3; ++i) {
    std::uint8_t bytes[kPackageHeaderSize];
    std::memcpy(bytes, kHandMadeHeader, sizeof bytes);
    bytes[i] ^= 0x20;  // "mRI", "MrI", "MRi"
    PackageHeader header;
    EXPECT_FALSE(DecodePackageHeader(bytes, header)) << "byte " << i;
  }
}

TEST(PackageHeader, ZipStreamFollowsTheStoredTextsOnly) {
  struct Case {
    std::uint8_t title, inf, note;
    std::int32_t message, licence;
    std::uint32_t offset;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 23},             // no texts at all
      {24, 12, 21, 0, 0, 80},          // 35,328 + 80 = 35,408
      {1, 2, 3, 4, 5, 38},             // every text stored
      {24, 12, 21, -1, -7, 80},        // "none" never reaches back into the texts
      {255, 255, 255, 1, 1, 23 + 767}, // one-byte message and licence are stored
  };
  for (const Case& c : cases) {
    PackageHeader header;
    header.titleLength = c.title;
    header.infNameLength = c.inf;
    header.noteLength = c.note;
    header.messageLength = c.message;
    header.licenceLength = c.licence;
    EXPECT_EQ(ZipStreamOffset(header), c.offset) << int(c.title) << " " << c.message;
  }
}

TEST(TextScramble, KeyStreamIsTheTopSevenBitsOfTheGeneratorWithTheHighBitSet) {
  // Independent model: state as a 64-bit product reduced by hand, key byte = state * 128 / 2^32.
  std::vector<std::uint8_t> zeros(300, 0);
  ScrambleText(zeros.data(), zeros.size());
  EXPECT_EQ(zeros[0], 0) << "the first byte stays as stored";
  std::uint64_t state = kScrambleSeed;
  for (std::size_t i = 1; i < zeros.size(); ++i) {
    state = (state * 134775813ull + 1ull) % (1ull << 32);
    const auto key = static_cast<std::uint8_t>((state * 128) >> 32 | 128);
    ASSERT_EQ(zeros[i], key) << "byte " << i;
  }
}

TEST(TextScramble, RoundTripsAndLeavesShortTextsAlone) {
  const std::string plain = "Licence: \xE9t\xE9 \xE0 Paris\r\nLigne deux";
  std::string text = plain;
  ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(text[0], plain[0]);
  EXPECT_NE(text.substr(1), plain.substr(1));
  ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(text, plain);

  std::uint8_t one = 'x';
  ScrambleText(&one, 1);
  EXPECT_EQ(one, 'x');
  ScrambleText(&one, 0);
  EXPECT_EQ(one, 'x');
}

TEST(VolumeName, NumbersTheVolumesAfterTheFirst) {
  struct Case {
    unsigned number;
    const char* digits;
  };
  for (const Case& c : {Case{1, "001"}, Case{12, "012"}, Case{255, "255"}, Case{1234, "234"}}) {
    char out[8];
    std::memset(out, 'X', sizeof out);  // the digits end there, whatever the buffer held
    FormatVolumeNumber(c.number, 3, out);
    EXPECT_STREQ(out, c.digits);
  }
  char path[] = "D:\\SETUP.EXE";
  SetVolumeNumber(path, 2);
  EXPECT_STREQ(path, "D:\\SETUP.002");
  char shortPath[] = "ab";
  SetVolumeNumber(shortPath, 7);
  EXPECT_STREQ(shortPath, "ab");
}

}  // namespace
}  // namespace zendrix
