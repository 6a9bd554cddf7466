/*
 * Tests the start-up path that reads a package appended to a stub. ReadPackage runs over an
 * in-memory or on-disk package, and the tests check the header fields and texts it copies into
 * InstallerState, the administrator question, and the corruption message for damaged input.
 * Further tests cover the tail check (a signed image, a trailer or an end record), the choice of
 * work folder, and the joining of split volumes into one file there. RunStartUp and StubWith build
 * each input as stub bytes followed by a package. VolumeJoin writes real volume files to a scratch
 * folder and reads them through a file system whose free room can be capped.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "deflate_test_support.h"
#include "native_file_system.h"
#include "package_reader.h"
#include "sample_data.h"
#include "tail_check.h"
#include "platform_files.h"
#include "test_packages.h"
#include "work_folder.h"

namespace zendrix::test {
namespace {

// The stub length that every package here is placed after, and that ReadPackage is told to look
// past.
constexpr std::uint32_t kStubSize = 35328;
const std::string kCorrupt =
    "Le fichier est corrompu. Veuillez obtenir une nouvelle copie de ce fichier.";

// Global, so the probes below can count how often start-up asks; each case that checks the count
// resets it first.
int administratorQuestions = 0;
// The comma operator counts the call, then yields the answer the probe stands for.
bool Administrator() { return ++administratorQuestions, true; }
bool NotAdministrator() { return ++administratorQuestions, false; }

// Runs start-up as the stub would on a file named SETUP.EXE. The package is wrapped as a
// MemoryPackage and read through the platform's file system. The administrator probe defaults to
// one that says yes.
StartUpResult RunStartUp(const Bytes& file, InstallerState& state, RecordingUi& ui,
                         bool (*isAdministrator)() = Administrator) {
  MemoryPackage package(file);
  NativeFileSystem files;
  const StartUpInputs inputs{"SETUP.EXE", kStubSize, isAdministrator};
  return ReadPackage(files, ui, package, inputs, state);
}

// The stub's bytes, then the package right behind them, so the package begins at kStubSize.
Bytes StubWith(const TestPackage& package) {
  Bytes file = StubBytes(kStubSize);
  const Bytes bytes = PackageBytes(package);
  file.insert(file.end(), bytes.begin(), bytes.end());
  return file;
}

// Sets three header flags and three texts whose lengths are noted beside them. It then checks that
// each one lands in the state unchanged and that the ZIP stream is placed after them.
TEST(StartUp, ReadsHeaderUnscramblesTextsAndPlacesTheZipStream) {
  TestPackage package;
  package.header.waitForUser = 0;
  package.header.hideInfoButton = 1;
  package.header.useAdvpack = 1;
  package.title = "Velmora 1.0 Installation";  // 24 bytes
  package.infName = "VELMORA.INF";
  package.infName += "X";                      // 12 bytes
  package.note = "Licence: freeware 1.0";      // 21 bytes
  package.zip = ZipEntries({{"a.txt", TextBytes("a")}});
  InstallerState state;
  RecordingUi ui;
  // No message text is stored, so the state's message is the built-in invitation and MessageLength
  // stays 0.
  ASSERT_EQ(RunStartUp(StubWith(package), state, ui), StartUpResult::kProceed);
  EXPECT_TRUE(ui.errors.empty());
  // 80 bytes past the stub: the header, then the title, INF name and note, of 24, 12 and 21 bytes.
  EXPECT_EQ(state.ArchiveStart, 35408);
  EXPECT_TRUE(state.HasTitle);
  EXPECT_STREQ(state.Title, "Velmora 1.0 Installation");
  EXPECT_STREQ(state.InfName, "VELMORA.INFX");
  EXPECT_STREQ(state.LicenceNote, "Licence: freeware 1.0");
  EXPECT_STREQ(state.Message,
               "\r\r\rVeuillez cliquer sur \"Installer\" pour lancer l'installation.");
  EXPECT_EQ(state.LicenceText, nullptr);
  EXPECT_EQ(state.WaitForUser, 0);
  EXPECT_EQ(state.HideInfoButton, 1);
  EXPECT_EQ(state.UseAdvpack, 1);
  EXPECT_EQ(state.MessageLength, 0);
}

// Lengths of 1, 21 and 5000 bytes, one text with a non-ASCII byte, each stored as both the message
// and (with one more character) the licence.
TEST(StartUp, StoredTextsOfEveryLengthComeBackAsWritten) {
  for (const std::string& text : {std::string("x"), std::string("Bienvenue \xE0 Velmora"),
                                  std::string(5000, 'L')}) {
    TestPackage package;
    package.message = text;
    package.licence = text + "!";
    InstallerState state;
    RecordingUi ui;
    ASSERT_EQ(RunStartUp(StubWith(package), state, ui), StartUpResult::kProceed);
    EXPECT_EQ(state.Message, text);
    EXPECT_EQ(state.LicenceText, text + "!");
    EXPECT_FALSE(state.HasTitle);
    EXPECT_STREQ(state.Title, "");
    // The stream follows the header and the two texts: for the 5000-byte case, kStubSize +
    // kPackageHeaderSize + 10001.
    EXPECT_EQ(state.ArchiveStart,
              static_cast<std::int32_t>(kStubSize + kPackageHeaderSize + 2 * text.size() + 1));
  }
}

// Three inputs with no valid package: only the stub, a package cut to two bytes, and a package
// whose second byte is changed. Each is treated as having no package at all, not as a damaged one,
// so no error is shown and ArchiveStart stays 0.
TEST(StartUp, WithoutMagicNothingMoreIsReadAndStartUpProceeds) {
  Bytes twoBytes = StubBytes(kStubSize);
  twoBytes.push_back('M');
  twoBytes.push_back('R');
  Bytes wrongMagic = StubWith(TestPackage{});
  wrongMagic[kStubSize + 1] = 'r';
  for (const Bytes& bytes : {StubBytes(kStubSize), twoBytes, wrongMagic}) {
    InstallerState state;
    RecordingUi ui;
    EXPECT_EQ(RunStartUp(bytes, state, ui), StartUpResult::kProceed);
    EXPECT_EQ(state.ArchiveStart, 0);
    EXPECT_TRUE(ui.errors.empty());
  }
}

// The probe is consulted only when adminOnly is set. With adminOnly 0 the count must stay 0, even
// though the probe would say no.
TEST(StartUp, AsksForAnAdministratorOnlyWhenThePackageDemandsOne) {
  struct Case {
    std::uint8_t adminOnly;
    bool (*isAdministrator)();
    StartUpResult result;
    int questions;
  };
  const Case cases[] = {{0, NotAdministrator, StartUpResult::kProceed, 0},
                        {1, Administrator, StartUpResult::kProceed, 1},
                        {1, NotAdministrator, StartUpResult::kStop, 1}};
  for (const Case& c : cases) {
    TestPackage package;
    package.header.adminOnly = c.adminOnly;
    package.title = "T";
    administratorQuestions = 0;
    InstallerState state;
    RecordingUi ui;
    EXPECT_EQ(RunStartUp(StubWith(package), state, ui, c.isAdministrator), c.result);
    EXPECT_EQ(administratorQuestions, c.questions);
    if (c.result == StartUpResult::kStop) {
      EXPECT_EQ(ui.errors, (std::vector<ShownMessage>{
          {"Ce programme ne peut \xEAtre install\xE9 que par l'Administrateur du Syst\xE8me.",
           "Erreur"}}));
      // The refusal comes before the texts, so the title is never filled.
      EXPECT_STREQ(state.Title, "");  // the texts are not read
    }
  }
}

// Four damaged copies of one sound package. Three must be refused with the corruption message; the
// fourth only has a negative licence length and must proceed.
TEST(StartUp, DamagedPackagesEndWithTheCorruptionMessage) {
  TestPackage sound;
  sound.message = "Bonjour";
  sound.zip = ZipEntries({{"a.txt", TextBytes("abc")}});
  const Bytes whole = StubWith(sound);

  // Only 10 bytes of the package survive, so its header is incomplete.
  Bytes cutHeader(whole.begin(), whole.begin() + kStubSize + 10);
  Bytes cutTail(whole.begin(), whole.end() - 6);  // neither trailer nor end record
  Bytes forgedLength = whole;                     // a message "longer" than the file
  // Raises the fourth byte of the message length field at header offset 8, making the length far
  // exceed the file.
  forgedLength[kStubSize + 8 + 3] = 0x70;
  Bytes negativeLength = whole;  // below 1 means none, however negative
  // The fourth byte of the licence length field at header offset 12; per the comment above, 0x80
  // there makes the value negative.
  negativeLength[kStubSize + 12 + 3] = 0x80;
  for (const Bytes* file : {&cutHeader, &cutTail, &forgedLength}) {
    InstallerState state;
    RecordingUi ui;
    EXPECT_EQ(RunStartUp(*file, state, ui), StartUpResult::kCorrupt);
    EXPECT_EQ(ui.errors, (std::vector<ShownMessage>{{kCorrupt, "Erreur"}}));
    // Refused before a buffer of the forged size was asked for.
    if (file == &forgedLength) {
      // MessageStorage never got a buffer, so the length was checked against the file before any
      // allocation.
      EXPECT_EQ(state.MessageStorage.Text(), nullptr);
    }
  }
  InstallerState state;
  RecordingUi ui;
  // A negative licence length reads as no licence, not as damage.
  EXPECT_EQ(RunStartUp(negativeLength, state, ui), StartUpResult::kProceed);
  EXPECT_EQ(state.LicenceText, nullptr);
}

// VerifyPackageTail decides whether a file ends as a whole package should. It accepts a signed PE
// image whose signature table follows the package, a four-byte trailer, or a ZIP end record whose
// comment runs exactly to the last byte.
TEST(TailCheck, PassesOnTheTrailerOrAnEndRecordWhoseCommentReachesTheEnd) {
  // A 22-byte ZIP end record: its signature, zero fields, and the comment length stored low byte
  // first in the last two bytes.
  auto endRecord = [](std::uint16_t commentLength) {
    Bytes record = {0x50, 0x4B, 0x05, 0x06};
    record.resize(22, 0);
    record[20] = static_cast<std::uint8_t>(commentLength);
    record[21] = static_cast<std::uint8_t>(commentLength >> 8);
    return record;
  };
  // Filler bytes of the given count, followed by each part in order.
  auto file = [](std::size_t prefix, std::initializer_list<Bytes> parts) {
    Bytes bytes(prefix, 'x');
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
  };
  // The 100 filler bytes plus the 4-byte trailer; SignedImage appends the table after them.
  const Bytes trailer = file(100, {TextBytes("RSFX")});  // ends 8-byte aligned after the headers
  const Bytes oddTrailer = file(101, {TextBytes("RSFX")});
  // Only the first byte is changed, so everything else about the image stays valid.
  Bytes notAnImage = SignedImage(trailer, 0);
  notAnImage[0] = 'N';
  struct Case {
    const char* what;
    Bytes bytes;
    bool sound;
    // Where the package is said to begin. The "table before the package" case sets 1000 so that
    // the signature table falls before it.
    std::uint32_t packageOffset = 512;
  };
  // Each signed case varies one property of the image (padding, alignment, bytes after the table,
  // directory size, optional header size). The plain cases vary the tail: trailer, end record and
  // comment length, window, and total size. A file of 22 bytes is refused even when it ends in a
  // trailer or is a whole end record, while 23 bytes ending in the trailer passes.
  const Case cases[] = {
      {"signed", SignedImage(trailer, 0), true},
      {"signed PE32+", SignedImage(trailer, 0, {.magic = 0x20B}), true},
      {"signed after padding", SignedImage(oddTrailer, 7), true},
      {"signed end record after padding", SignedImage(file(100, {endRecord(0)}), 6), true},
      {"signed, cut short", SignedImage(file(100, {TextBytes("RS")}), 2), false},
      {"more than 7 padding bytes", SignedImage(trailer, 8), false},
      {"table not aligned", SignedImage(oddTrailer, 0), false},
      {"bytes after the table", SignedImage(trailer, 0, {.bytesAfterTable = 8}), false},
      {"table before the package", SignedImage(trailer, 0), false, 1000},
      {"directory without the security entry",
       SignedImage(trailer, 0, {.directoryEntries = 4}), false},
      {"optional header too short", SignedImage(trailer, 0, {.optionalHeaderSize = 128}), false},
      {"not a PE image", notAnImage, false},
      {"trailer", file(100, {TextBytes("RSFX")}), true},
      {"any fourth trailer byte", file(100, {TextBytes("RSF?")}), true},
      {"end record, no comment", file(100, {endRecord(0)}), true},
      {"end record, comment to the end", file(100, {endRecord(5), TextBytes("12345")}), true},
      {"comment of 65535 bytes", file(100, {endRecord(65535), Bytes(65535, 'c')}), true},
      {"bytes after the comment", file(100, {endRecord(2), TextBytes("12345")}), false},
      {"an early record falls short, a later one reaches the end",
       file(100, {endRecord(0), TextBytes("zz"), endRecord(0)}), true},
      {"record beyond the window", file(100, {endRecord(0), Bytes(65537, 'c')}), false},
      {"cut short", file(100, {TextBytes("RS")}), false},
      {"22 bytes ending in the trailer", file(18, {TextBytes("RSFX")}), false},
      {"22-byte end record alone", file(0, {endRecord(0)}), false},
      {"23 bytes ending in the trailer", file(19, {TextBytes("RSFX")}), true},
      {"empty", Bytes{}, false},
  };
  for (const Case& c : cases) {
    MemoryPackage package(c.bytes);
    EXPECT_EQ(VerifyPackageTail(package, c.packageOffset), c.sound) << c.what;
  }
}

// ChooseWorkFolder puts $Zendrix.Tmp under the temporary folder. It falls back to the system
// folder when the temporary path is missing, contains a space, is too short to be a path, or would
// make the result too long.
TEST(WorkFolder, TemporaryFolderUnlessItHasASpaceOrIsUnusable) {
  const char* system = "C:\\WINDOWS\\SYSTEM";
  // 250 characters. With $Zendrix.Tmp the result is three characters longer than the case below
  // that just fits, so this case falls back.
  const std::string longTemp = "C:\\" + std::string(246, 't') + "\\";
  struct Case {
    const char* temp;
    const char* workDir;
  };
  const Case cases[] = {
      {"C:\\TEMP\\", "C:\\TEMP\\$Zendrix.Tmp"},
      {"D:\\T", "D:\\T\\$Zendrix.Tmp"},
      {"C:\\Documents and Settings\\x\\Temp\\", "C:\\WINDOWS\\SYSTEM\\$Zendrix.Tmp"},
      {nullptr, "C:\\WINDOWS\\SYSTEM\\$Zendrix.Tmp"},
      {"C", "C:\\WINDOWS\\SYSTEM\\$Zendrix.Tmp"},
      {longTemp.c_str(), "C:\\WINDOWS\\SYSTEM\\$Zendrix.Tmp"},
  };
  for (const Case& c : cases) {
    char workDir[kPathBuffer];
    ChooseWorkFolder(c.temp, system, workDir);
    EXPECT_STREQ(workDir, c.workDir) << (c.temp ? c.temp : "(failed)");
  }
  char workDir[kPathBuffer];
  // 247 characters, plus the 12 of $Zendrix.Tmp and the terminator, makes exactly 260.
  const std::string fits = "C:\\" + std::string(243, 't') + "\\";  // 260 characters in all
  ChooseWorkFolder(fits.c_str(), system, workDir);
  EXPECT_EQ(std::string(workDir), fits + "$Zendrix.Tmp");
}

// Volumes on disk: the first is the stub with the header, the others plain slices.
class VolumeJoin : public ::testing::Test {
 protected:
  // The package is about 300 KB of random data with no trailer. It is cut 100,000 and 200,000
  // bytes past the stub into three volumes. Only the first volume holds the stub and the header.
  void SetUp() override {
    TestPackage package;
    package.header.multiVolume = 1;
    package.title = "Velmora";
    package.trailer = false;
    package.zip = ZipEntries({{"big.bin", MakeSample(SampleKind::kRandom, 300000, 3)}});
    whole_ = StubWith(package);
    const std::size_t cut1 = kStubSize + 100000, cut2 = cut1 + 100000;
    volumes_ = {Bytes(whole_.begin(), whole_.begin() + cut1),
                Bytes(whole_.begin() + cut1, whole_.begin() + cut2),
                Bytes(whole_.begin() + cut2, whole_.end())};
    // TotalSize is reached within the volumes given; a further one must not be read.
    PutTotalSize(static_cast<std::uint32_t>(whole_.size()));
    // Joining writes into this folder, inside the scratch folder, not the real temporary one.
    std::strcpy(state_.WorkDir, (scratch_.Native() + "/work/$Zendrix.Tmp").c_str());
  }
  // Writes the four-byte total, low byte first, at header offset 19. It writes both copies because
  // volumes_[0] was cut from whole_ before the change, and the joined result is compared against
  // whole_.
  void PutTotalSize(std::uint32_t size) {
    for (int i = 0; i < 4; ++i) {
      whole_[kStubSize + 19 + i] = volumes_[0][kStubSize + 19 + i] =
          static_cast<std::uint8_t>(size >> (8 * i));
    }
  }
  std::string VolumePath(int index) const {
    // The first volume is SETUP.EXE; later ones are SETUP.001, SETUP.002 and so on, always with
    // two zeros, which holds only up to index 9.
    return scratch_.Native() + (index == 0 ? "/SETUP.EXE" : "/SETUP.00" + std::to_string(index));
  }
  void WriteVolume(int index) const {
    std::ofstream(VolumePath(index), std::ios::binary)
        .write(reinterpret_cast<const char*>(volumes_[index].data()),
               static_cast<std::streamsize>(volumes_[index].size()));
  }
  // Opens SETUP.EXE and keeps its handle in the state, because start-up may replace it with the
  // joined file's handle. TearDown closes whichever handle is left.
  StartUpResult Run(InstallerUi& ui) {
    const std::string own = VolumePath(0);
    state_.ArchiveHandle = files_.OpenForReading(own.c_str());
    FilePackage ownFile(files_, state_.ArchiveHandle, static_cast<std::uint32_t>(volumes_[0].size()));
    const StartUpInputs inputs{own.c_str(), kStubSize, Administrator};
    return ReadPackage(files_, ui, ownFile, inputs, state_);
  }
  void TearDown() override {
    if (state_.ArchiveHandle != nullptr) files_.Close(state_.ArchiveHandle);
  }

  // The platform's files, on a disk that fills after `room` bytes written (never, when negative).
  class FillingDisk final : public NativeFileSystem {
   public:
    // Cuts each write down to the remaining room, so the write comes back short once the disk is
    // "full", then subtracts what was actually written.
    std::int32_t Write(FileHandle file, const std::uint8_t* data, std::int32_t count) override {
      if (room >= 0 && count > room) count = static_cast<std::int32_t>(room);
      const std::int32_t written = NativeFileSystem::Write(file, data, count);
      if (room >= 0) room -= written;
      return written;
    }
    // Bytes still writable; -1 means no limit.
    std::int64_t room = -1;
  };

  ScratchFolder scratch_;
  FillingDisk files_;
  InstallerState state_;
  Bytes whole_;
  std::vector<Bytes> volumes_;
};

// Inserts the missing volume when the prompt appears, as a user with the disk would.
class DiskInsertingUi final : public InstallerUi {
 public:
  // The callback runs inside AskForDisk, so the volume exists by the time start-up tries again.
  explicit DiskInsertingUi(std::function<void()> insert) : insert_(std::move(insert)) {}
  void ShowError(const char* text, const char* caption) override { recorder.ShowError(text, caption); }
  bool AskForDisk(const char* text, const char* caption) override {
    recorder.AskForDisk(text, caption);
    insert_();
    // Always answers OK.
    return true;
  }
  void ShowProgress(const char* text) override { recorder.ShowProgress(text); }
  RecordingUi recorder;

 private:
  std::function<void()> insert_;
};

// SETUP.003 exists but holds no package data. Reading it would spoil the comparison with whole_,
// so this checks that joining stops once the total size is reached.
TEST_F(VolumeJoin, JoinsTheVolumesIntoTheWorkFolderAndReadsTheJoinedFile) {
  WriteVolume(0);
  WriteVolume(1);
  WriteVolume(2);
  std::ofstream(VolumePath(3)) << "never read";
  RecordingUi ui;
  ASSERT_EQ(Run(ui), StartUpResult::kProceed);
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_TRUE(ui.diskPrompts.empty());
  // Three volumes were read (indices 0 to 2); the index stops at the next one.
  EXPECT_EQ(state_.VolumeIndex, 3);
  EXPECT_EQ(std::string(state_.JoinedPackagePath), std::string(state_.WorkDir) + "\\Zendrix.pkg");
  EXPECT_EQ(ReadWholeFile(scratch_.Native() + "/work/$Zendrix.Tmp/Zendrix.pkg"), whole_);
  std::uint8_t first[2] = {};
  ASSERT_NE(state_.ArchiveHandle, nullptr);
  // After joining, the state's handle points at Zendrix.pkg, read from its first byte; 'M' is the
  // stub's first byte.
  EXPECT_EQ(files_.Read(state_.ArchiveHandle, first, 2), 2);  // the joined file, from its start
  EXPECT_EQ(first[0], 'M');
}

// SETUP.002 is missing at start. The prompt numbers disks from 1, so index 2 is asked for as disk
// 3.
TEST_F(VolumeJoin, AMissingVolumeIsAskedForAndTriedAgainAfterOk) {
  WriteVolume(0);
  WriteVolume(1);
  DiskInsertingUi ui([this] { WriteVolume(2); });
  ASSERT_EQ(Run(ui), StartUpResult::kProceed);
  EXPECT_EQ(ui.recorder.diskPrompts,
            (std::vector<ShownMessage>{{"Veuillez ins\xE9rer le disque n\xB0 3..", "Velmora"}}));
  EXPECT_EQ(ReadWholeFile(scratch_.Native() + "/work/$Zendrix.Tmp/Zendrix.pkg"), whole_);
}

// Only SETUP.EXE exists, so the first prompt asks for disk 2. Cancel ends the join with the error,
// and ErrorFlag is set.
TEST_F(VolumeJoin, CancelAtThePromptFailsTheJoin) {
  WriteVolume(0);
  RecordingUi ui;  // answers Cancel
  EXPECT_EQ(Run(ui), StartUpResult::kStop);
  EXPECT_EQ(ui.diskPrompts.size(), 1u);
  EXPECT_EQ(ui.diskPrompts[0].text, "Veuillez ins\xE9rer le disque n\xB0 2..");
  EXPECT_EQ(ui.errors, (std::vector<ShownMessage>{
                           {"L'archive d'installation n'a pu \xEAtre cr\xE9\xE9" "e.", "Erreur"}}));
  EXPECT_TRUE(state_.ErrorFlag);
}

TEST_F(VolumeJoin, AFullDiskFailsTheJoin) {
  WriteVolume(0);
  WriteVolume(1);
  WriteVolume(2);
  // Less than half of the roughly 335 KB file fits, so a write falls short partway through the
  // join.
  files_.room = 150000;
  RecordingUi ui;
  EXPECT_EQ(Run(ui), StartUpResult::kStop);
  EXPECT_TRUE(ui.diskPrompts.empty());
  EXPECT_EQ(ui.errors, (std::vector<ShownMessage>{
                           {"L'archive d'installation n'a pu \xEAtre cr\xE9\xE9" "e.", "Erreur"}}));
  EXPECT_TRUE(state_.ErrorFlag);
}

}  // namespace
}  // namespace zendrix::test
