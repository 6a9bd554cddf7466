/*
 * Drives ExtractEntries over ZIP streams built in memory behind a 100-byte lead-in and checks the
 * files on disk, the recorded paths, the progress lines, the shown errors and ExtractOk. The Walk
 * fixture owns the work folder, a recording UI and a scripted password prompt. SetUp must run
 * before Extract, as it builds the CRC table and sets WorkDir. The failure and cut tests build a
 * fresh folder and state for each case, so one case's leftovers cannot reach the next. One test
 * also writes a whole package to disk and runs the builder's test command over the same stream.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "crc32.h"
#include "deflate_test_support.h"
#include "extraction_walk.h"
#include "native_file_system.h"
#include "read_commands.h"
#include "sample_data.h"
#include "platform_files.h"
#include "test_packages.h"

namespace zendrix::test {
namespace {

// ArchiveStart is set to this value, so the walk begins right at the first local header.
constexpr std::size_t kLeadIn = 100;  // bytes before the ZIP stream, as the stub and header
// These messages are compared whole, text and caption, with what RecordingUi recorded.
const ShownMessage kInvalidName{"Invalid filename.", "Erreur"};
const ShownMessage kExtractionError{"Erreur d'extraction du fichier(s).", "Erreur"};
const ShownMessage kTruncated{"L'archive est incompl\xE8te : un fichier s'arr\xEAte avant sa fin.",
                              "Erreur"};

// The walk turns every "/" of a path into "\\", the work folder's own included.
std::string Backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

class Walk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Built before any walk, because every entry's CRC is checked, as the wrong CRC case shows.
    MakeCrcTable();
    // Not created here, unlike in the failure cases below.
    work_ = scratch_.Native() + "/work";
    std::strcpy(state_.WorkDir, work_.c_str());
  }
  void Extract(const Bytes& zip, ScriptedPrompt prompt = ScriptedPrompt()) {
    Bytes file = StubBytes(kLeadIn);
    file.insert(file.end(), zip.begin(), zip.end());
    MemoryPackage package(file);
    // Tells the walk where the first entry begins within the package.
    state_.ArchiveStart = kLeadIn;
    // Kept in the fixture so that a test can read prompt_.asked after the run.
    prompt_ = std::move(prompt);
    ExtractEntries(package, files_, ui_, prompt_, state_);
  }
  // Where the walk put an entry, as recorded (backslashes) and on disk.
  std::string Recorded(const std::string& name) const { return Backslashed(work_ + "/" + name); }
  std::string OnDisk(const std::string& name) const { return work_ + "/" + name; }
  std::vector<std::string> RecordedFiles() const {
    std::vector<std::string> paths;
    for (std::uint32_t i = 0; i < state_.ExtractedFiles.Count(); ++i) {
      paths.emplace_back(state_.ExtractedFiles.Path(i));
    }
    return paths;
  }

  ScratchFolder scratch_;
  std::string work_;
  NativeFileSystem files_;
  InstallerState state_;
  RecordingUi ui_;
  ScriptedPrompt prompt_;
};

// Local time, because ZIP stores its dates and times as local time; tm_isdst of -1 lets mktime
// decide on daylight saving.
std::time_t LocalTime(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

TEST_F(Walk, ExtractsEveryKindOfEntryWithItsBytesTimeAndRecord) {
  // The made name drops the "." parts and the doubled slash, as the entry name test expects.
  const std::string kDotted = "./dot/./docs//a b.txt", kDottedMade = "dot/docs/a b.txt";
  using Sizes = TestEntry::Sizes;
  const Bytes big = MakeSample(SampleKind::kText, 300000, 7);
  const Bytes binary = MakeSample(SampleKind::kRecords, 70000, 8);
  // Covers stored (0) and deflated (8) data, sizes in the header, in a descriptor or in both, one
  // encrypted entry of each method, a folder, and both separators.
  std::vector<TestEntry> entries = {
      {"readme.txt", TextBytes("Bonjour"), 0},
      {"big.txt", big},
      {"empty/", {}, 0},
      {"sub/deeper/slash.bin", binary},
      {"sub\\back.bin", binary, 0},
      {"pipe-deflated.txt", big, 8, Sizes::kOnlyInDescriptor},
      {"pipe-stored.bin", binary, 0, Sizes::kOnlyInDescriptor},
      {"pipe-empty.txt", {}, 0, Sizes::kOnlyInDescriptor},
      {"both.txt", TextBytes("sizes twice"), 8, Sizes::kInHeaderAndDescriptor},
      {"unsigned.txt", TextBytes("descriptor without signature"), 8,
       Sizes::kOnlyInUnsignedDescriptor},
      {"flag-only.txt", TextBytes("bit 3 set, no descriptor written"), 8,
       Sizes::kFlagWithoutDescriptor},
      {"after-flag-only.txt", TextBytes("right behind the data")},
      // Its descriptor starts 8 bytes before the end of the first 32 KiB read by the search.
      {"straddle.bin", MakeSample(SampleKind::kRandom, 32768 - 8, 3), 0, Sizes::kOnlyInDescriptor},
      {kDotted, TextBytes("parts Windows resolves itself")},
      {"secret.txt", big, 8, Sizes::kInHeader, "motdepasse"},
      {"secret2.bin", binary, 0, Sizes::kInHeaderAndDescriptor, "motdepasse"},
      {"odd-signature.txt", TextBytes("00 00 00 50")},
  };
  // DOS date: years since 1980 from bit 9 up, the month in bits 5 to 8, the day in bits 0 to 4.
  entries.back().date = (1999 - 1980) << 9 | 12 << 5 | 31;
  // Seconds are stored halved in the low 5 bits, so 29 stands for 58.
  entries.back().time = 23 << 11 | 59 << 5 | 29;  // 23:59:58
  // The unsigned descriptor is not findable by its signature: give the header its sizes.
  Bytes zip;
  // Each entry is zipped alone and the results are joined, so the patches below touch only that
  // entry's own bytes.
  for (const TestEntry& entry : entries) {
    Bytes one = ZipEntries({entry});
    if (entry.sizes == Sizes::kOnlyInUnsignedDescriptor) {
      const Bytes sized = ZipEntries({{entry.name, entry.data}});
      // The CRC and both size fields lie next to each other in the local header, so one copy
      // brings over all three from an ordinary zipping of the same data.
      std::copy(sized.begin() + kCrcOffset, sized.begin() + kUncompressedSizeOffset + 4,
                one.begin() + kCrcOffset);
    }
    if (entry.name == "odd-signature.txt") {
      // Overwrites the 4-byte local header signature with 00 00 00 50; the test still expects this
      // entry to be extracted with its date and time.
      one[0] = one[1] = one[2] = 0;
      one[3] = 0x50;
    }
    zip.insert(zip.end(), one.begin(), one.end());
  }
  // The central directory signature followed by filler: the walk must take it as the end of the
  // entries, since no error may be shown.
  const Bytes centralHeader = {0x50, 0x4B, 0x01, 0x02, 'n', 'o', 't', ' ', 'r', 'e', 'a', 'd'};
  zip.insert(zip.end(), centralHeader.begin(), centralHeader.end());
  zip.insert(zip.end(), centralHeader.begin(), centralHeader.end());

  Extract(zip, ScriptedPrompt({"motdepasse"}));
  // The message after << is only evaluated when the expectation fails, which means the list is not
  // empty and errors[0] exists.
  EXPECT_TRUE(ui_.errors.empty()) << ui_.errors[0].text;
  EXPECT_TRUE(state_.ExtractOk);
  EXPECT_EQ(prompt_.asked, 1);  // the password typed once opens the next entry too

  std::vector<std::string> expected;
  for (const TestEntry& entry : entries) {
    // A folder entry gets no file content and no record; only its existence on disk is checked.
    if (entry.name.back() == '/') {
      EXPECT_TRUE(std::filesystem::is_directory(OnDisk(entry.name))) << entry.name;
      continue;
    }
    // The dotted entry is looked up under its made name, both on disk and in the record.
    const std::string& made = entry.name == kDotted ? kDottedMade : entry.name;
    std::string onDisk = OnDisk(made);
    // Turns a stored "sub\\back.bin" into "sub/back.bin" for the lookup on disk.
    std::replace(onDisk.begin(), onDisk.end(), '\\', '/');
    EXPECT_EQ(ReadWholeFile(onDisk), entry.data) << entry.name;
    expected.push_back(Recorded(made));
  }
  EXPECT_EQ(RecordedFiles(), expected);
  // One progress line for each extracted file; folders get none.
  EXPECT_EQ(ui_.progress.size(), expected.size());
  // Each progress line is four line breaks, then "  Extraction: " and the recorded path.
  EXPECT_EQ(ui_.progress[0], "\r\n\r\n\r\n\r\n  Extraction: " + Recorded("readme.txt"));

  struct stat info {};
  ASSERT_EQ(::stat(OnDisk("readme.txt").c_str(), &info), 0);
  // The default entry date and time come back as the file's modification time.
  EXPECT_EQ(info.st_mtime, LocalTime(2024, 7, 14, 12));
  ASSERT_EQ(::stat(OnDisk("odd-signature.txt").c_str(), &info), 0);
  // The patched time comes back with its halved seconds doubled again, 29 becoming 58.
  EXPECT_EQ(info.st_mtime, LocalTime(1999, 12, 31, 23) + 59 * 60 + 58);

  // The builder's `test` goes the same walk over the same stream and finds every entry sound.
  TestPackage package;
  package.infName = "readme.txt";
  package.zip = zip;
  // The same stream is wrapped into a whole package with infName set, written to disk, and checked
  // by the builder's test command using the same password.
  const Bytes packageBytes = PackageBytes(package);
  const std::string packagePath = scratch_.Native() + "/SETUP.EXE";
  std::ofstream(packagePath, std::ios::binary)
      .write(reinterpret_cast<const char*>(packageBytes.data()),
             static_cast<std::streamsize>(packageBytes.size()));
  std::ostringstream report;
  EXPECT_EQ(pack::RunTestCommand({packagePath, "--password", "motdepasse"}, report), 0)
      << report.str();
  // The report's count is entries.size(), so every entry counts, the folder included.
  EXPECT_NE(report.str().find("No errors in " + std::to_string(entries.size()) + " entries"),
            std::string::npos)
      << report.str();
}

TEST_F(Walk, RecordsEveryFileNotOnlyTheFirst255) {
  std::vector<TestEntry> entries;
  // 300 stored entries of one byte each, more than 255, so the record list must grow past that
  // count.
  for (int i = 0; i < 300; ++i) entries.push_back({"f" + std::to_string(i), TextBytes("x"), 0});
  Extract(ZipEntries(entries));
  EXPECT_TRUE(ui_.errors.empty()) << ui_.errors[0].text;
  EXPECT_TRUE(state_.ExtractOk);
  ASSERT_EQ(state_.ExtractedFiles.Count(), 300u);
  // The last record is f299, which also shows that the order is kept.
  EXPECT_EQ(state_.ExtractedFiles.Path(299), Recorded("f299"));
}

struct FailureCase {
  const char* what;
  std::function<Bytes()> badEntry;  // goes between "first.txt" and "after.txt"
  ShownMessage message;
  // Runs before the walk to put something into the work folder that blocks the entry's name; most
  // cases leave it empty.
  std::function<void(const std::string& work)> prepare = [](const std::string&) {};
};

Bytes Patched(Bytes bytes, std::size_t offset, std::uint32_t value) {
  // Writes the value little-endian over four bytes at offset, the byte order of ZIP fields.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

// 5000 bytes of text, deflated unless another method is given, so each entry holds real compressed
// data.
Bytes Entry(const std::string& name, std::uint16_t method = 8) {
  return ZipEntries({{name, MakeSample(SampleKind::kText, 5000, 1), method}});
}

TEST_F(Walk, EveryRefusedOrDamagedEntryFailsTheRunWithItsMessage) {
  // Its case expects the walk to refuse a name of this length with the invalid name message.
  const std::string longName(259, 'n');
  const FailureCase cases[] = {
      {"parent folder", [] { return Entry("../outside.txt"); }, kInvalidName},
      {"deep parent", [] { return Entry("a/../../outside.txt"); }, kInvalidName},
      {"absolute", [] { return Entry("/tmp/outside.txt"); }, kInvalidName},
      {"drive", [] { return Entry("C:\\outside.txt"); }, kInvalidName},
      {"UNC", [] { return Entry("\\\\host\\share\\outside.txt"); }, kInvalidName},
      {"stream", [] { return Entry("file.txt:hidden"); }, kInvalidName},
      {"device", [] { return Entry("sub/NUL.txt"); }, kInvalidName},
      {"trailing dot", [] { return Entry("file."); }, kInvalidName},
      {"empty name", [] { return Entry(""); }, kInvalidName},
      {"name longer than the buffer", [&] { return Entry(longName); }, kInvalidName},
      {"name that leaves the path too long", [] { return Entry(std::string(250, 'p')); },
       kInvalidName},
      {"unknown method", [] { return Entry("m6.bin", 6); },
       {"Type de compression inconnu", "Erreur"}},
      {"wrong CRC", [] { return Patched(Entry("crc.txt"), kCrcOffset, 0x12345678); },
       kExtractionError},
      {"corrupt Deflate data",
       [] {
         Bytes bytes = Entry("corrupt.txt");
         // The local header is 30 bytes and the name "corrupt.txt" is 11, so this is the first
         // byte of the Deflate data.
         bytes[30 + 11] = 0xFF;  // block type 3 in the first byte
         return bytes;
       },
       kExtractionError},
      {"ZIP64 sizes", [] { return Patched(Entry("z64.bin"), kCompressedSizeOffset, 0xFFFFFFFF); },
       {"Format ZIP64 non pris en charge : un fichier est trop grand.", "Erreur"}},
      {"ZIP64 uncompressed size",
       [] { return Patched(Entry("z64.bin"), kUncompressedSizeOffset, 0xFFFFFFFF); },
       {"Format ZIP64 non pris en charge : un fichier est trop grand.", "Erreur"}},
      {"sizes only in an unsigned descriptor",
       [] {
         return ZipEntries({{"lost.txt", TextBytes("data"), 8,
                             TestEntry::Sizes::kOnlyInUnsignedDescriptor}});
       },
       {"Fichier sans taille dans l'en-t\xEAte de l'archive : format non pris en charge.",
        "Erreur"}},
      {"size beyond the package",
       [] { return Patched(Entry("long.txt"), kCompressedSizeOffset, 0x7FFFFF00); }, kTruncated},
      {"folder that cannot be made", [] { return Entry("blocker/x.txt"); },
       {"", "Error in directory .."},
       [](const std::string& work) { std::ofstream(work + "/blocker") << "a file"; }},
      {"file that cannot be created", [] { return Entry("taken"); },
       {"", "Impossible d'ouvrir le fichier..."},
       [](const std::string& work) { std::filesystem::create_directories(work + "/taken/x"); }},
  };
  // Each case gets a fresh scratch folder and state, so whatever one case prepares cannot reach
  // another.
  for (const FailureCase& c : cases) {
    ScratchFolder scratch;
    const std::string work = scratch.Native() + "/work";
    std::filesystem::create_directories(work);
    c.prepare(work);
    InstallerState state;
    std::strcpy(state.WorkDir, work.c_str());
    Bytes zip = StubBytes(kLeadIn);
    // The bad entry sits between two good ones: the first must be extracted and recorded, and the
    // last must never be reached.
    for (const Bytes& part : {Entry("first.txt"), c.badEntry(), Entry("after.txt")}) {
      zip.insert(zip.end(), part.begin(), part.end());
    }
    MemoryPackage package(zip);
    state.ArchiveStart = kLeadIn;
    RecordingUi ui;
    ScriptedPrompt prompt;
    ExtractEntries(package, files_, ui, prompt, state);

    EXPECT_FALSE(state.ExtractOk) << c.what;
    // Exactly one error for each run, shown for the bad entry.
    ASSERT_EQ(ui.errors.size(), 1u) << c.what;
    EXPECT_EQ(ui.errors[0].caption, c.message.caption) << c.what;
    // An empty expected text means that only the caption is compared, as for the folder and file
    // that cannot be made.
    if (!c.message.text.empty()) {
      EXPECT_EQ(ui.errors[0].text, c.message.text) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(work + "/after.txt")) << c.what;
    EXPECT_EQ(state.ExtractedFiles.Path(0), Backslashed(work + "/first.txt")) << c.what;
    // Nothing lands beside the work folder, whatever the name said.
    for (const auto& item : std::filesystem::directory_iterator(scratch.Native())) {
      EXPECT_EQ(item.path().filename(), "work") << c.what;
    }
  }
}

TEST_F(Walk, APackageCutShortInsideAnEntryFailsWithoutLooping) {
  const Bytes whole = ZipEntries({{"first.txt", TextBytes("one"), 0},
                                  {"cut.bin", MakeSample(SampleKind::kRandom, 100000, 2), 0}});
  // The cuts fall one byte short of the end, 50000 bytes short, and at 52 bytes, which is 30
  // header bytes, the 9-byte name "first.txt", its 3 data bytes and 10 bytes into the next local
  // header.
  for (std::size_t cut : {whole.size() - 1, whole.size() - 50000, std::size_t{30 + 9 + 3 + 10}}) {
    ScratchFolder scratch;
    InstallerState state;
    std::strcpy(state.WorkDir, (scratch.Native() + "/w").c_str());
    Bytes file = StubBytes(kLeadIn);
    file.insert(file.end(), whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    MemoryPackage package(file);
    state.ArchiveStart = kLeadIn;
    RecordingUi ui;
    ScriptedPrompt prompt;
    ExtractEntries(package, files_, ui, prompt, state);
    EXPECT_FALSE(state.ExtractOk) << cut;
    // Every cut must show the truncation message and nothing else.
    EXPECT_EQ(ui.errors, std::vector<ShownMessage>{kTruncated}) << cut;
  }
}

TEST_F(Walk, AnEntryNoPasswordOpensFailsTheRunButTheWalkGoesOn) {
  Bytes zip = ZipEntries({{"locked.txt", TextBytes("secret"), 8, TestEntry::Sizes::kInHeader,
                           "right"},
                          {"open.txt", TextBytes("open")}});
  // All three scripted answers are wrong, and the prompt must ask for each of them.
  Extract(zip, ScriptedPrompt({"wrong", "also wrong", "still wrong"}));
  EXPECT_EQ(prompt_.asked, 3);
  EXPECT_FALSE(state_.ExtractOk);
  EXPECT_EQ(ui_.errors, std::vector<ShownMessage>{kExtractionError});
  // The last progress line reports the failure, yet open.txt, which comes after it, is still
  // extracted.
  EXPECT_EQ(ui_.progress.back(), "Error extracting file(s).");
  EXPECT_FALSE(std::filesystem::exists(OnDisk("locked.txt")));
  EXPECT_EQ(ReadWholeFile(OnDisk("open.txt")), TextBytes("open"));
}

TEST_F(Walk, CancellingThePasswordDialogEndsTheRunSilently) {
  Bytes zip = ZipEntries({{"locked.txt", TextBytes("secret"), 8, TestEntry::Sizes::kInHeader,
                           "right"},
                          {"open.txt", TextBytes("open")}});
  Extract(zip);  // the prompt cancels at once
  EXPECT_FALSE(state_.ExtractOk);
  // Cancelling shows no error, yet ExtractOk is false and the walk stops before open.txt.
  EXPECT_TRUE(ui_.errors.empty());
  EXPECT_FALSE(std::filesystem::exists(OnDisk("open.txt")));
}

TEST_F(Walk, AWalkThatFindsNoEntryFailsTheRun) {
  struct NoEntry {
    const char* what;
    Bytes zip;
    std::int32_t start;  // where the walk begins
  };
  const Bytes cut = ZipEntries({{"a.txt", TextBytes("abc")}});
  const NoEntry cases[] = {
      {"header straight followed by the trailer", {'R', 'S', 'F', 0}, kLeadIn},
      {"nothing after the header", {}, kLeadIn},
      {"start inside an entry", cut, kLeadIn + 7},
      {"start on the stub itself (no package, or a wrong magic)", cut, 0},
  };
  for (const NoEntry& c : cases) {
    ScratchFolder scratch;
    InstallerState state;
    std::strcpy(state.WorkDir, (scratch.Native() + "/w").c_str());
    Bytes file = StubBytes(kLeadIn);
    file.insert(file.end(), c.zip.begin(), c.zip.end());
    MemoryPackage package(file);
    state.ArchiveStart = c.start;
    RecordingUi ui;
    ScriptedPrompt prompt;
    ExtractEntries(package, files_, ui, prompt, state);
    EXPECT_FALSE(state.ExtractOk) << c.what;
    EXPECT_EQ(ui.errors, std::vector<ShownMessage>{kExtractionError}) << c.what;
    // The failure line is the only progress line, since no entry was extracted.
    EXPECT_EQ(ui.progress, std::vector<std::string>{"Error extracting file(s)."}) << c.what;
  }
}

TEST_F(Walk, AnUnreachableStartIsAReadError) {
  MemoryPackage package(Bytes(10, 0));
  // A negative start, which the package cannot seek to, must give the read error rather than start
  // a walk.
  state_.ArchiveStart = -5;
  ExtractEntries(package, files_, ui_, prompt_, state_);
  EXPECT_FALSE(state_.ExtractOk);
  EXPECT_EQ(ui_.errors, (std::vector<ShownMessage>{{"Error reading archive.", "Erreur"}}));
}

}  // namespace
}  // namespace zendrix::test
