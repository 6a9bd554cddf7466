// A whole package compared byte for byte with one laid out by hand: header fields, texts, the
// local header, the central directory and the end record, all at the offsets the stub reads.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "pack_test_support.h"
#include "sha256.h"
#include "text_scramble.h"

namespace zendrix::pack::test {
namespace {

// Little-endian fields appended one after the other, as the ZIP and package records want them.
struct Layout {
  Bytes bytes;
  Layout& U8(std::uint8_t v) { bytes.push_back(v); return *this; }
  Layout& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
  Layout& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(static_cast<std::uint16_t>(v >> 16)); }
  Layout& Text(const std::string& s) { bytes.insert(bytes.end(), s.begin(), s.end()); return *this; }
  Layout& Raw(const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); return *this; }
};

Bytes RawInflate(const Bytes& deflated, std::size_t size) {
  Bytes out(size);
  z_stream z{};
  inflateInit2(&z, -15);
  z.next_in = const_cast<Bytef*>(deflated.data());
  z.avail_in = static_cast<uInt>(deflated.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  inflateEnd(&z);
  return out;
}

TEST(PackageBytes, EveryFieldWhereTheStubReadsIt) {
  setenv("TZ", "UTC", 1);  // DOS times are local: make local time UTC for this check
  tzset();
  ScratchFolder folder;
  WriteStub(folder / "zendrix.exe");
  std::string inf;
  for (int i = 0; i < 50; ++i) inf += "[Version]\r\nSignature=\"$Chicago$\"\r\n";
  WriteFile(folder / "in" / "VELMORA1.INF", inf);
  // 2024-03-15 13:47:58 UTC.
  std::filesystem::last_write_time(
      folder / "in" / "VELMORA1.INF",
      std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(1710510478)));
  WriteFile(folder / "note.txt", "Licence : voir l'aide");

  const ToolRun run = RunTool({"create", "--quiet", "--stub", (folder / "zendrix.exe").string(),
                               "--title", "Vélmora : jeu de cases !", "--inf", "VELMORA1.INF",
                               "--note", (folder / "note.txt").string(), "--unattended",
                               "--admin-only", "--hide-info", "--advpack",
                               (folder / "SETUP.EXE").string(), (folder / "in").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes package = ReadFile(folder / "SETUP.EXE");

  // With the package at 35,328 and texts of 24, 12 and 21 bytes, the ZIP stream starts at 35,408.
  constexpr std::uint32_t kZipStart = 35408;
  const std::string title = "V\xE9lmora : jeu de cases !";
  ASSERT_EQ(title.size(), 24u);
  std::string note = "Licence : voir l'aide";
  ScrambleText(reinterpret_cast<std::uint8_t*>(note.data()), note.size());
  const Bytes data(package.begin() + kZipStart + 30 + 12, package.end() - 58 - 22);
  const auto compressedSize = static_cast<std::uint32_t>(data.size());
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(inf.data()), static_cast<uInt>(inf.size())));
  const std::uint16_t dosTime = (13 << 11) | (47 << 5) | (58 / 2);
  const std::uint16_t dosDate = ((2024 - 1980) << 9) | (3 << 5) | 15;
  const std::uint32_t directoryStart = kZipStart + 30 + 12 + compressedSize;
  const std::uint32_t total = directoryStart + 58 + 22;

  Layout expected;
  expected.Raw(Bytes(package.begin(), package.begin() + kStubSize))
      .Text("MRI").U8(0).U8(24).U8(12).U8(1).U8(21).U32(0).U32(0).U8(1).U8(0).U8(1).U32(total)
      .Text(title).Text("VELMORA1.INF").Text(note);
  ASSERT_EQ(expected.bytes.size(), kZipStart);
  expected.U32(0x04034B50).U16(20).U16(0).U16(8).U16(dosTime).U16(dosDate).U32(crc)
      .U32(compressedSize).U32(static_cast<std::uint32_t>(inf.size())).U16(12).U16(0)
      .Text("VELMORA1.INF").Raw(data)
      .U32(0x02014B50).U16(20).U16(20).U16(0).U16(8).U16(dosTime).U16(dosDate).U32(crc)
      .U32(compressedSize).U32(static_cast<std::uint32_t>(inf.size())).U16(12).U16(0).U16(0)
      .U16(0).U16(0).U32(0).U32(kZipStart).Text("VELMORA1.INF")
      .U32(0x06054B50).U16(0).U16(0).U16(1).U16(1).U32(58).U32(directoryStart).U16(0);

  EXPECT_EQ(package, expected.bytes);
  EXPECT_EQ(Bytes(package.begin(), package.begin() + kStubSize), ReadFile(folder / "zendrix.exe"));
  EXPECT_LT(compressedSize, inf.size());
  EXPECT_EQ(RawInflate(data, inf.size()), AsBytes(inf));
}

}  // namespace
}  // namespace zendrix::pack::test

namespace zendrix::pack::test {
namespace {

// The digest `create` prints for each file it writes, against the FIPS 180 examples; the long
// message arrives in pieces that straddle the 64-byte blocks.
TEST(PackageBytes, Sha256GivesTheStandardDigests) {
  struct Vector {
    std::string message;
    std::size_t piece;
    const char* digest;
  };
  const Vector vectors[] = {
      {"abc", 3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 56,
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), 999, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Vector& vector : vectors) {
    SCOPED_TRACE(vector.message.substr(0, 8));
    Sha256 sha;
    for (std::size_t at = 0; at < vector.message.size(); at += vector.piece) {
      sha.Update(vector.message.data() + at, std::min(vector.piece, vector.message.size() - at));
    }
    EXPECT_EQ(sha.HexDigest(), vector.digest);
  }
}

}  // namespace
}  // namespace zendrix::pack::test
