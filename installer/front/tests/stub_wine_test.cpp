// The real stub with packages appended, run as its own process: start-up's outcomes as the user
// meets them, and the extraction into the real work folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "deflate_test_support.h"
#include "dll_search.h"
#include "sample_data.h"
#include "stub_process.h"
#include "platform_files.h"
#include "test_packages.h"

namespace zendrix::test {
namespace {

// The text of the message box start-up shows for a damaged package.
const std::string kCorrupt =
    "Le fichier est corrompu. Veuillez obtenir une nouvelle copie de ce fichier.";

// The stub binary built for the tests, read whole so that packages can be appended to it.
Bytes StubFile() { return ReadWholeFile(ZENDRIX_STUB_PATH); }

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Concatenated(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// GetTempPathA ends its result with a backslash, so the folder name is appended directly.
std::string WorkFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "$Zendrix.Tmp";
}

class Stub : public ::testing::Test {
 protected:
  // Removing the work folder before and after each test keeps one run's files from showing up in
  // the next, and lets a test check that the folder was never made.
  void SetUp() override { std::filesystem::remove_all(WorkFolder()); }
  void TearDown() override { std::filesystem::remove_all(WorkFolder()); }
  std::string Setup() const { return scratch_.Native() + "\\SETUP.EXE"; }
  ScratchFolder scratch_;
};

// If the offset built into the stub differed from the stub's real size, the package would not be
// found and the dialog would not show its title.
TEST_F(Stub, TheBuiltInOffsetIsTheStubsOwnSize) {
  // A package right behind the stub is found: its title reaches the main dialog.
  TestPackage package;
  package.title = "Offset probe";
  package.message = "m";
  WriteFile(Setup(), Concatenated(StubFile(), PackageBytes(package)));
  StubProcess run(Setup());
  const HWND dialog = run.WaitForWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Caption(dialog), "Offset probe");
  EXPECT_TRUE(ClickAndWaitUntilGone(dialog, IDCANCEL));
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST_F(Stub, APackageWithNoEntryFailsItsExtractionAndEndsNormally) {
  // Each run is unattended (a missing header reads as one), finds no ZIP entry, and must say so
  // rather than hand a work folder that was never made to the installer.
  TestPackage unattended;
  unattended.header.waitForUser = 0;
  TestPackage offsetOnNothing = unattended;
  offsetOnNothing.zip = TextBytes("not a local header");
  const Bytes withEntry = ZipEntries({{"a.txt", TextBytes("abc")}});
  offsetOnNothing.zip.insert(offsetOnNothing.zip.end(), withEntry.begin(), withEntry.end());
  TestPackage wrongMagic = unattended;
  wrongMagic.zip = withEntry;
  Bytes wrongMagicBytes = PackageBytes(wrongMagic);
  // Changes byte 2 of the package's magic, so the package is not recognised.
  wrongMagicBytes[2] = 'X';
  const struct {
    const char* what;
    Bytes package;
  } cases[] = {
      {"no package", {}},
      {"wrong magic", wrongMagicBytes},
      {"header straight followed by the trailer", PackageBytes(unattended)},
      {"stream offset on no local header", PackageBytes(offsetOnNothing)},
  };
  // Each case writes its own SETUP.EXE over the last one and runs it as a separate process.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(Setup(), Concatenated(StubFile(), c.package));
    StubProcess run(Setup());
    const HWND box = run.WaitForWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(box), "Erreur");
    // An extraction error, not the corruption message: none of these inputs counts as damaged.
    EXPECT_EQ(ControlText(box, kMessageBoxTextId), "Erreur d'extraction du fichier(s).");
    EXPECT_TRUE(ClickAndWaitUntilGone(box, IDOK));
    EXPECT_EQ(run.WaitForExit(), 0);
  }
}

TEST_F(Stub, AnAdministratorPassesThePackagesAdministratorCheck) {
  // Wine's user belongs to the Administrators group.
  TestPackage package;
  package.header.adminOnly = 1;
  package.title = "Admin only";
  package.message = "m";
  WriteFile(Setup(), Concatenated(StubFile(), PackageBytes(package)));
  StubProcess run(Setup());
  const HWND dialog = run.WaitForWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Caption(dialog), "Admin only");
  EXPECT_TRUE(ClickAndWaitUntilGone(dialog, IDCANCEL));
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST_F(Stub, ADamagedPackageShowsTheCorruptionMessageAndEnds) {
  TestPackage cut;
  cut.title = "Cut";
  cut.zip = ZipEntries({{"a.txt", TextBytes("abc")}});
  cut.trailer = false;
  // The default package cut to 22 bytes; the first case is a package that has neither its trailer
  // nor an end record.
  Bytes twentyTwo = PackageBytes(TestPackage{});
  twentyTwo.resize(22);  // the magic, then a header cut short
  for (const Bytes& package : {PackageBytes(cut), twentyTwo}) {
    WriteFile(Setup(), Concatenated(StubFile(), package));
    StubProcess run(Setup());
    const HWND box = run.WaitForWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(box), "Erreur");
    EXPECT_EQ(ControlText(box, kMessageBoxTextId), kCorrupt);
    EXPECT_TRUE(ClickAndWaitUntilGone(box, IDOK));
    EXPECT_EQ(run.WaitForExit(), 0);
    // A damaged package is refused before the work folder is created.
    EXPECT_FALSE(std::filesystem::exists(WorkFolder()));
  }
}

class SplitPackage : public Stub {
 protected:
  void SetUp() override {
    Stub::SetUp();
    TestPackage package;
    package.header.multiVolume = 1;
    package.title = "Velmora";
    package.message = "Volumes";
    package.trailer = false;
    package.zip = ZipEntries({{"big.bin", MakeSample(SampleKind::kRandom, 200000, 5)}});
    whole_ = Concatenated(StubFile(), PackageBytes(package));
    // The offset of header field 19 in the whole file: the package starts where the stub ends. The
    // total written there counts the stub too.
    const std::size_t totalAt = whole_.size() - PackageBytes(package).size() + 19;
    for (int i = 0; i < 4; ++i) {
      whole_[totalAt + i] = static_cast<std::uint8_t>(whole_.size() >> (8 * i));
    }
    // The last 150,000 bytes become SETUP.001 (80,000) and a held-back final 70,000. So the run
    // finds the first two volumes and then asks for the third.
    const std::size_t cut1 = whole_.size() - 150000, cut2 = whole_.size() - 70000;
    WriteFile(Setup(), Bytes(whole_.begin(), whole_.begin() + cut1));
    WriteFile(scratch_.Native() + "\\SETUP.001", Bytes(whole_.begin() + cut1, whole_.begin() + cut2));
    last_ = Bytes(whole_.begin() + cut2, whole_.end());
  }
  Bytes whole_, last_;
};

TEST_F(SplitPackage, AMissingVolumeIsAskedForThenJoined) {
  StubProcess run(Setup());
  const HWND prompt = run.WaitForWindow();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(Caption(prompt), "Velmora");
  EXPECT_EQ(ControlText(prompt, kMessageBoxTextId), "Veuillez ins\xE9rer le disque n\xB0 3..");
  // The missing volume is written while the prompt is up, then OK makes start-up try again.
  WriteFile(scratch_.Native() + "\\SETUP.002", last_);
  EXPECT_TRUE(ClickAndWaitUntilGone(prompt, IDOK));

  const HWND dialog = run.WaitForWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Caption(dialog), "Velmora");
  // The joined file equals the unsplit stub and package byte for byte.
  EXPECT_EQ(ReadWholeFile(WorkFolder() + "\\Zendrix.pkg"), whole_);
  EXPECT_TRUE(ClickAndWaitUntilGone(dialog, IDCANCEL));
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST_F(SplitPackage, CancelAtTheDiskPromptEndsTheRun) {
  StubProcess run(Setup());
  const HWND prompt = run.WaitForWindow();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(ClickAndWaitUntilGone(prompt, IDCANCEL));
  const HWND failure = run.WaitForWindow();
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(Caption(failure), "Erreur");
  EXPECT_EQ(ControlText(failure, kMessageBoxTextId),
            "L'archive d'installation n'a pu \xEAtre cr\xE9\xE9" "e.");
  EXPECT_TRUE(ClickAndWaitUntilGone(failure, IDOK));
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST_F(Stub, ExtractsIntoTheWorkFolderAndRefusesAHostileName) {
  const Bytes data = MakeSample(SampleKind::kRecords, 150000, 9);
  TestPackage package;
  package.title = "Extraction";
  package.message = "Test";
  package.infName = "none.inf";
  package.zip = ZipEntries({{"sub/data.bin", data}, {"readme.txt", TextBytes("Bonjour"), 0},
                            {"..\\escaped.txt", TextBytes("never")}});
  WriteFile(Setup(), Concatenated(StubFile(), PackageBytes(package)));
  StubProcess run(Setup());
  const HWND dialog = run.WaitForWindow();
  ASSERT_NE(dialog, nullptr);
  // OK on the main dialog starts the extraction.
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);

  HWND box = nullptr;
  // WaitForWindow returns the first visible window, which can still be the dialog. It polls, at
  // most 200 times, until some other window, the error box, appears.
  for (int i = 0; i < 200 && (box == nullptr || box == dialog); ++i) {
    box = run.WaitForWindow();
    if (box == dialog) Sleep(50);
  }
  ASSERT_NE(box, dialog);
  EXPECT_EQ(Caption(box), "Erreur");
  EXPECT_EQ(ControlText(box, kMessageBoxTextId), "Invalid filename.");
  // The two files before the hostile entry are on disk, with their bytes and date.
  EXPECT_EQ(ReadWholeFile(WorkFolder() + "\\sub\\data.bin"), data);
  EXPECT_EQ(ReadWholeFile(WorkFolder() + "\\readme.txt"), TextBytes("Bonjour"));
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  ASSERT_TRUE(GetFileAttributesExA((WorkFolder() + "\\readme.txt").c_str(), GetFileExInfoStandard,
                                   &attributes));
  FILETIME local;
  SYSTEMTIME time;
  FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &local);
  FileTimeToSystemTime(&local, &time);
  EXPECT_EQ(time.wYear, 2024);
  EXPECT_EQ(time.wMonth, 7);
  EXPECT_EQ(time.wDay, 14);
  EXPECT_EQ(time.wHour, 12);
  EXPECT_TRUE(ClickAndWaitUntilGone(box, IDOK));
  EXPECT_EQ(run.WaitForExit(), 0);
  // A climbing name would have landed in the parent of the work folder, the temporary folder
  // itself.
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  EXPECT_FALSE(std::filesystem::exists(std::string(temp) + "escaped.txt"));
}

}  // namespace
}  // namespace zendrix::test

namespace zendrix::test {
namespace {

// Wine's DLL override for the test's duration: a uxtheme.dll found by the search is preferred to
// Wine's own, as a native system would take any DLL of that name the search finds.
class PreferPlantedDll {
 public:
  // Sets the Wine per-user override for uxtheme to native first. The size passed includes the
  // terminator, which REG_SZ data needs.
  PreferPlantedDll() {
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\DllOverrides", 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &key_, nullptr);
    static const char kNativeFirst[] = "native,builtin";
    RegSetValueExA(key_, "uxtheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(kNativeFirst),
                   sizeof kNativeFirst);
  }
  // Removes only the value it set, leaving other overrides in the key.
  ~PreferPlantedDll() {
    RegDeleteValueA(key_, "uxtheme");
    RegCloseKey(key_);
  }
  PreferPlantedDll(const PreferPlantedDll&) = delete;
  PreferPlantedDll& operator=(const PreferPlantedDll&) = delete;

 private:
  HKEY key_ = nullptr;
};

// Copies the marker-writing DLL into the package's folder under the uxtheme.dll name, together
// with a control program.
TEST_F(Stub, ADllPlantedBesideThePackageIsNotLoaded) {
  std::filesystem::copy_file(ZENDRIX_PLANTED_DLL, scratch_.Native() + "\\uxtheme.dll");
  std::filesystem::copy_file(ZENDRIX_DLL_SEARCH_CONTROL, scratch_.Native() + "\\control.exe");
  const std::string marker = scratch_.Native() + "\\planted-dll-loaded";
  PreferPlantedDll prefer;

  // The control program runs with no restriction on its DLL search. If it does not leave the
  // marker, the setup cannot show planting at all, and the test stops here.
  StubProcess control(scratch_.Native() + "\\control.exe");
  EXPECT_EQ(control.WaitForExit(), 0);
  ASSERT_TRUE(std::filesystem::exists(marker)) << "an unrestricted program loads the planted DLL";
  // Cleared so that any marker found later can only come from the stub.
  std::filesystem::remove(marker);

  TestPackage package;
  package.title = "Planted";
  package.message = "Waiting";
  WriteFile(Setup(), Concatenated(StubFile(), PackageBytes(package)));
  StubProcess run(Setup());
  const HWND dialog = run.WaitForWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Caption(dialog), "Planted");
  // Checked both while the dialog is up and after the run ends, so a DLL loaded late is caught
  // too.
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_TRUE(ClickAndWaitUntilGone(dialog, IDCANCEL));
  EXPECT_EQ(run.WaitForExit(), 0);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace zendrix::test

namespace zendrix::test {
namespace {

// Each recorder appends its call and arguments here, in order, so a case can compare the whole
// sequence.
std::vector<std::string> dllSearchCalls;
// What the recorded SetDefaultDllDirectories reports, so a case can simulate refusal.
BOOL defaultDirectoriesResult = TRUE;

BOOL WINAPI RecordSetDefaultDllDirectories(DWORD flags) {
  dllSearchCalls.push_back("SetDefaultDllDirectories " + std::to_string(flags));
  return defaultDirectoriesResult;
}

BOOL WINAPI RecordSetDllDirectory(LPCSTR folder) {
  dllSearchCalls.push_back(folder == nullptr ? "SetDllDirectory NULL"
                                             : "SetDllDirectory \"" + std::string(folder) + "\"");
  return TRUE;
}

// The restriction of the stub's start, then the two steps around starting an installer: the
// folder that SetDllDirectory clears is inherited by children and must be back to the default
// while one is made; SetDefaultDllDirectories is the stub's alone and is used alone.
TEST(DllSearch, StaysInsideTheStub) {
  struct Case {
    const char* what;
    DllSearchCalls calls;
    BOOL defaultResult;
    std::vector<std::string> expected;
  };
  // 2048 is LOAD_LIBRARY_SEARCH_SYSTEM32. When SetDefaultDllDirectories succeeds, nothing else is
  // called. Otherwise SetDllDirectory("") drops the current folder from the search. Before a child
  // it is reset to NULL so the child inherits the default search, and after the child it is
  // cleared again. With neither function available, no call is made.
  const Case cases[] = {
      {"per-process setting offered",
       {RecordSetDefaultDllDirectories, RecordSetDllDirectory}, TRUE,
       {"SetDefaultDllDirectories 2048"}},
      {"only SetDllDirectory", {nullptr, RecordSetDllDirectory}, TRUE,
       {"SetDllDirectory \"\"", "SetDllDirectory NULL", "SetDllDirectory \"\""}},
      {"per-process setting refused",
       {RecordSetDefaultDllDirectories, RecordSetDllDirectory}, FALSE,
       {"SetDefaultDllDirectories 2048", "SetDllDirectory \"\"", "SetDllDirectory NULL",
        "SetDllDirectory \"\""}},
      {"neither", {nullptr, nullptr}, TRUE, {}},
  };
  // The globals are reset for each case, because the recorders append to them on every call.
  for (const Case& c : cases) {
    dllSearchCalls.clear();
    defaultDirectoriesResult = c.defaultResult;
    RestrictDllSearch(c.calls);
    // Called as the stub does: true before making the child, false after.
    DllSearchAroundChild(true);
    DllSearchAroundChild(false);
    EXPECT_EQ(dllSearchCalls, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zendrix::test
