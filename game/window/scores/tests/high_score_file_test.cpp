// P1.dat byte for byte: files made by hand read back right, written files match bytes worked out
// by hand, and a file that cannot be written is left exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "high_score_file.h"
#include "scratch_folder.h"

namespace velmora::scores {
namespace {

using testing::Bytes;
using testing::FolderContents;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::TextBytes;
using testing::WriteBytes;

// One record from its two score bytes (low first) and its fields, padded by hand in the tests.
Bytes Record(std::uint8_t low, std::uint8_t high, const std::string& name, const std::string& date) {
  // Every record is 2 + 20 + 17 bytes, so a hand-padded field of the wrong width is reported here.
  EXPECT_EQ(name.size(), 20u) << name;
  EXPECT_EQ(date.size(), 17u) << date;
  // The score goes low byte first: 0x39, 0x01 is 0x0139 = 313.
  return TextBytes(std::string{static_cast<char>(low), static_cast<char>(high)} + name + date);
}

const std::string kBlankName(20, ' ');
const std::string kBlankDate(17, ' ');

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes BlankRecords(int count) {
  Bytes all;
  for (int i = 0; i < count; ++i) all = Concat({all, Record(0, 0, kBlankName, kBlankDate)});
  return all;
}

Bytes Take(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

const Bytes kAnne = Record(0x39, 0x01, "Anne                ", "07/12/2026       ");
// 0xFE, 0xFF is 0xFFFE, which reads as the signed 16-bit score -2.
const Bytes kZoe = Record(0xFE, 0xFF, "Zo\xE9                 ", "1.1.1990         ");
// Name and date exactly fill their widths, so nothing is padded.
const Bytes kBernadette = Record(0x05, 0x00, "Bernadette Lefebvre-", "31/12/99 23:59:59");

struct Expected {
  std::int16_t score;
  std::string name;
  std::string date;
};

struct ReadCase {
  const char* what;
  Bytes file;
  std::vector<Expected> records;  // the first records; all others must be blank
};

TEST(HighScoreFileTest, ReadsHandMadeFiles) {
  const Expected anne{313, "Anne                ", "07/12/2026       "};
  const Expected zoe{-2, "Zo\xE9                 ", "1.1.1990         "};
  // In the cut cases the missing bytes read as zero score bytes and spaces. Ten bytes of
  // Bernadette are the two score bytes and 8 name letters. A lone 0xFE with no high byte gives
  // 254.
  const std::vector<ReadCase> cases = {
      {"full file", Concat({kAnne, kZoe, kBernadette, BlankRecords(8)}),
       {anne, zoe, {5, "Bernadette Lefebvre-", "31/12/99 23:59:59"}}},
      {"record 11 is read", Concat({BlankRecords(10), kAnne}),
       {{0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate},
        {0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate},
        {0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate}, {0, kBlankName, kBlankDate},
        {0, kBlankName, kBlankDate}, anne}},
      {"short file, second record cut in its name", Concat({kAnne, Take(kBernadette, 10)}),
       {anne, {5, "Bernadet            ", kBlankDate}}},
      {"cut inside the score", Concat({kAnne, Take(kZoe, 1)}), {anne, {0xFE, kBlankName, kBlankDate}}},
      {"empty file", {}, {}},
      {"oversized file", Concat({kZoe, BlankRecords(10), TextBytes("garbage after the table")}),
       {zoe}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    WriteBytes(folder.File("P1.dat"), c.file);
    const std::optional<HighScoreTable> table = HighScoreFile(folder.File("P1.dat")).ReadTable();
    ASSERT_TRUE(table.has_value());
    for (std::size_t i = 0; i < kRecordCount; ++i) {
      // Records past the listed ones must read as score 0 with blank fields.
      const Expected want = i < c.records.size() ? c.records[i] : Expected{0, kBlankName, kBlankDate};
      EXPECT_EQ((*table)[i].entryScore, want.score) << "record " << i + 1;
      EXPECT_EQ((*table)[i].entryName, want.name) << "record " << i + 1;
      EXPECT_EQ((*table)[i].entryDate, want.date) << "record " << i + 1;
    }
    // Reading must leave the file as it was, even when it is short or oversized.
    EXPECT_EQ(ReadBytes(folder.File("P1.dat")), c.file) << "reading changed the file";
  }
}

// Whatever a file holds, every byte of the table part survives a read and a write unchanged: a
// garbled file is never made worse. Every length from empty to well past the table.
TEST(HighScoreFileTest, AnyBytesOfAnyLengthComeBackUnchanged) {
  // A fixed seed gives the same bytes on every run.
  std::mt19937 random(20261207);
  for (std::size_t length = 0; length <= kTableSize + 40; ++length) {
    Bytes bytes(length);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    // Encoding always yields the full table. Only the first min(length, kTableSize) bytes are
    // compared, since the rest of a short input is filled in by decoding.
    const Bytes encoded = EncodeTable(DecodeTable(bytes));
    ASSERT_EQ(encoded.size(), kTableSize);
    const std::size_t kept = std::min(length, kTableSize);
    ASSERT_EQ(Take(encoded, kept), Take(bytes, kept)) << "length " << length;
  }
}

TEST(HighScoreFileTest, MissingFileReadsBlankAndIsCreatedEmpty) {
  ScratchFolder folder;
  // Reading a missing file succeeds with the blank table and leaves an empty P1.dat behind.
  const std::optional<HighScoreTable> table = HighScoreFile(folder.File("P1.dat")).ReadTable();
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table, HighScoreTable{});
  ASSERT_TRUE(std::filesystem::is_regular_file(folder.File("P1.dat")));
  EXPECT_EQ(std::filesystem::file_size(folder.File("P1.dat")), 0u);
}

// Nine places from 313 down to 310, then Anne's tenth place at 6.
Bytes TenPlaces() {
  // With high byte 0x01 these are 313, 313, 312, 312, 311, 311, 310, 310, 310.
  const std::uint8_t lowBytes[] = {0x39, 0x39, 0x38, 0x38, 0x37, 0x37, 0x36, 0x36, 0x36};
  Bytes all;
  for (std::uint8_t low : lowBytes) {
    all = Concat({all, Record(low, 0x01, "Player              ", "01/02/2003       ")});
  }
  return Concat({all, Record(0x06, 0x00, "Anne                ", "07/12/2026       ")});
}

struct WriteCase {
  const char* what;
  std::optional<Bytes> before;  // nothing: no file
  // Runs one write operation on the file and returns the table it answers.
  std::function<std::optional<HighScoreTable>(const HighScoreFile&)> change;
  Bytes after;
};

TEST(HighScoreFileTest, WritesBytesWorkedOutByHand) {
  // Hand-worked scores: 1234 is 0x04D2, stored D2 04, and 300 is 0x012C, stored 2C 01. The 30-byte
  // start of kAnne keeps its score, its name and only the first 8 date characters. In the full
  // list the new 5 overwrites record 11's -2 and stays below the tenth place's 6.
  const std::vector<WriteCase> cases = {
      {"first entry creates the file", std::nullopt,
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(1234, "Zo\xE9", "07/12/2026")); },
       Concat({Record(0xD2, 0x04, "Zo\xE9                 ", "07/12/2026       "), BlankRecords(10)})},
      {"name cut at 20, date at 17", std::nullopt,
       [](const HighScoreFile& f) {
         return f.AddEntry(MakeEntry(7, "Maximilian-Alexander the Great", "Wednesday 31/12/1999"));
       },
       Concat({Record(0x07, 0x00, "Maximilian-Alexander", "Wednesday 31/12/1"), BlankRecords(10)})},
      {"empty name", std::nullopt,
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(300, "", "1/2/03")); },
       Concat({Record(0x2C, 0x01, kBlankName, "1/2/03           "), BlankRecords(10)})},
      {"entry sorted in below a higher score", Concat({kAnne, BlankRecords(10)}),
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(5, "Bernadette Lefebvre-Dupont", "31/12/99 23:59:59")); },
       Concat({kAnne, kBernadette, BlankRecords(9)})},
      {"bytes beyond the table are kept", Concat({BlankRecords(11), TextBytes("tail")}),
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(313, "Anne", "07/12/2026")); },
       Concat({kAnne, BlankRecords(10), TextBytes("tail")})},
      {"short file grows to eleven records", Take(kAnne, 30),
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(5, "Bernadette Lefebvre-", "31/12/99 23:59:59")); },
       Concat({Record(0x39, 0x01, "Anne                ", "07/12/20         "), kBernadette, BlankRecords(9)})},
      {"full list: a lower score stays hidden in record 11, the tenth place is kept",
       Concat({TenPlaces(), kZoe}),
       [](const HighScoreFile& f) { return f.AddEntry(MakeEntry(5, "Bernadette Lefebvre-", "31/12/99 23:59:59")); },
       Concat({TenPlaces(), kBernadette})},
      {"reset blanks all eleven records", Concat({kAnne, kZoe, kBernadette, BlankRecords(7), kAnne}),
       [](const HighScoreFile& f) { return f.Reset(); }, BlankRecords(11)},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const HighScoreFile file(folder.File("P1.dat"));
    // The file is written after the HighScoreFile is made, so the operation sees whatever is on
    // disk when it runs.
    if (c.before) WriteBytes(folder.File("P1.dat"), *c.before);
    const std::optional<HighScoreTable> table = c.change(file);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(ReadBytes(folder.File("P1.dat")), c.after);
    // The returned table must equal what a fresh read of the written file gives.
    EXPECT_EQ(file.ReadTable(), table) << "the answered table is not the one on disk";
    // Only P1.dat may remain in the folder.
    EXPECT_EQ(FolderContents(folder.path()).size(), 1u) << "a temporary file was left behind";
  }
}

// Each case leaves P1.dat where it cannot be replaced. The superuser writes through permission
// bits, so the cases block the file by things no one can write through: the read-only mark the
// game itself checks, a folder where the temporary file goes, a folder in place of the file.
struct FailureCase {
  const char* what;
  std::function<void(const ScratchFolder&)> block;
  bool readable;
};

TEST(HighScoreFileTest, FileThatCannotBeWrittenStaysAsItWas) {
  namespace fs = std::filesystem;
  // Two records and nine blanks make a full table of eleven.
  const Bytes stored = Concat({kAnne, kZoe, BlankRecords(9)});
  const std::vector<FailureCase> cases = {
      {"read-only file",
       [](const ScratchFolder& f) {
         // Clearing every write bit is the read-only mark.
         fs::permissions(f.File("P1.dat"), fs::perms::owner_write | fs::perms::group_write |
                                               fs::perms::others_write,
                         fs::perm_options::remove);
       },
       true},
      {"no new file can be made beside it", [](const ScratchFolder& f) { fs::create_directory(f.File("P1.dat.tmp")); },
       true},
      {"a folder named P1.dat",
       [](const ScratchFolder& f) {
         fs::remove(f.File("P1.dat"));
         fs::create_directory(f.File("P1.dat"));
         // A file inside keeps the folder non-empty, and it is part of the snapshot taken before
         // the writes.
         WriteBytes((fs::path(f.File("P1.dat")) / "inside").string(), TextBytes("kept"));
       },
       false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    WriteBytes(folder.File("P1.dat"), stored);
    c.block(folder);
    // The snapshot is taken after blocking, so only the write attempts are judged.
    const auto before = FolderContents(folder.path());
    const HighScoreFile file(folder.File("P1.dat"));

    // Each of the three write operations must report failure.
    EXPECT_FALSE(file.AddEntry(MakeEntry(999, "Intruder", "today")).has_value());
    EXPECT_FALSE(file.Reset().has_value());
    EXPECT_FALSE(file.WriteTable(HighScoreTable{}));
    // Nothing in the folder may change, not even through a leftover temporary file.
    EXPECT_EQ(FolderContents(folder.path()), before);
    // Only the folder named P1.dat makes reading fail too.
    EXPECT_EQ(file.ReadTable().has_value(), c.readable);
  }
}

}  // namespace
}  // namespace velmora::scores
