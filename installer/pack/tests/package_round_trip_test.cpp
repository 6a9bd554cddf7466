// Packages made by `create` and read back by `list`, `test`, the installer's own reader, unzip
// and 7z, across the ways a package can be built.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "package_readback.h"
#include "pack_test_support.h"

namespace zendrix::pack::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A release folder: text, an executable-like binary, an incompressible file, an empty one,
// accented names in a sub-folder.
void WriteRelease(const std::filesystem::path& root) {
  std::string rules;
  for (int i = 0; i < 400; ++i) rules += "R\xC3\xA8gle " + std::to_string(i) + " : alignez cinq cases.\n";
  WriteFile(root / "regles.txt", rules);
  Bytes binary;
  for (int i = 0; i < 30000; ++i) binary.push_back(static_cast<std::uint8_t>(i % 7 == 0 ? i / 7 : 0));
  WriteFile(root / "w44k.exe", binary);
  WriteFile(root / "sons" / "bruit.wav", RandomBytes(70000, 7));
  WriteFile(root / "vide.txt", std::string());
  WriteFile(root / "donn\xC3\xA9" "es" / "\xC3\xA9t\xC3\xA9.txt", std::string("\xC3\xA9t\xC3\xA9\n"));
  WriteFile(root / "setup.inf", std::string("[Version]\r\nSignature=\"$Chicago$\"\r\n"));
}

const std::vector<std::string> kEntries = {
    "donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9.txt", "regles.txt", "setup.inf", "sons/bruit.wav", "vide.txt",
    "w44k.exe"};

// Every test starts with the stand-in stub and the release folder in a scratch folder of its own.
class PackageRoundTrip : public ::testing::Test {
 protected:
  PackageRoundTrip() {
    WriteStub(folder / "zendrix.exe");
    WriteRelease(folder / "release");
  }
  ScratchFolder folder;
};

struct Build {
  const char* name;
  std::vector<std::string> options;
  bool zipToolsRead;  // a single file ending in a central directory
  bool sign = false;  // signed after it is made, as a release signs it
};

TEST_F(PackageRoundTrip, ListAndTestAgreeAndZipToolsAccept) {
  const Build builds[] = {
      {"best compression", {}, true},
      {"stored only", {"--level", "0"}, true},
      // ASCII: ZIP tools differ in how they turn a typed password into the stored bytes.
      {"encrypted", {"--password", "open-sesame"}, true},
      {"short trailer", {"--short-trailer"}, false},
      {"split", {"--volume-size", "40k"}, false},
      // Signing pads the package to 8 bytes and appends the certificate table after its end.
      {"signed", {}, false, true},
      {"signed, short trailer", {"--short-trailer"}, false, true},
  };
  for (const Build& build : builds) {
    SCOPED_TRACE(build.name);
    const auto output = folder / "out" / "SETUP.EXE";
    std::filesystem::remove_all(folder / "out");
    std::filesystem::create_directories(folder / "out");
    const ToolRun created = CreatePackage(folder, build.options, output, folder / "release");
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_TRUE(Contains(created.out, "6 files, ")) << created.out;
    // Progress lines give the saving, as zip does: random sounds save nothing, stored or
    // encrypted; the rules save most of their size.
    EXPECT_TRUE(Contains(created.out, "  stored 0%  sons/bruit.wav\n")) << created.out;
    const bool stored = build.options == std::vector<std::string>{"--level", "0"};
    const std::size_t rules = created.out.find("%  regles.txt\n");
    ASSERT_NE(rules, std::string::npos) << created.out;
    const std::size_t method = created.out.rfind("  ", rules - 1);
    EXPECT_EQ(created.out.substr(method + 2, 8), stored ? "stored 0" : "deflated") << created.out;
    if (!stored) {
      EXPECT_GE(std::stoi(created.out.substr(method + 11, rules - method - 11)), 80) << created.out;
    }
    // One digest line per file written, each as sha256sum has it.
    int digests = 0;
    for (std::size_t at = created.out.find("sha256 "); at != std::string::npos;
         at = created.out.find("sha256 ", at + 1), ++digests) {
      const std::string line = created.out.substr(at + 7, created.out.find('\n', at) - at - 7);
      const ToolRun sum = RunShell("sha256sum " + line.substr(66));
      EXPECT_EQ(sum.out, line + "\n");
    }
    EXPECT_EQ(static_cast<std::size_t>(digests), Listing(folder / "out").size()) << created.out;
    if (build.sign) {
      const ToolRun signature = SignWithTestCertificate(output);
      ASSERT_EQ(signature.status, 0) << signature.out;
    }

    const ToolRun listed = RunTool({"list", output.string()});
    ASSERT_EQ(listed.status, 0) << listed.err;
    for (const std::string& name : kEntries) EXPECT_TRUE(Contains(listed.out, "  " + name + "\n")) << name;
    EXPECT_TRUE(Contains(listed.out, "6 entries"));

    // Each command spells the password option both ways: -p for test, --password= for extract.
    std::vector<std::string> testArgs = {"test", output.string()};
    if (build.options.size() == 2 && build.options[0] == "--password") {
      testArgs.insert(testArgs.end(), {"-p", build.options[1]});
    }
    const ToolRun tested = RunTool(testArgs);
    EXPECT_EQ(tested.status, 0) << tested.out << tested.err;
    EXPECT_TRUE(Contains(tested.out, "No errors in 6 entries")) << tested.out;

    // The installer's own walk, run natively, puts every byte back (split packages joined first).
    const auto extracted = folder / "out" / "extracted";
    std::vector<std::string> extractArgs = {"extract"};
    if (testArgs.size() > 2) extractArgs.push_back("--password=" + testArgs[3]);
    extractArgs.insert(extractArgs.end(), {output.string(), extracted.string()});
    const ToolRun unpacked = RunTool(extractArgs);
    EXPECT_EQ(unpacked.status, 0) << unpacked.out << unpacked.err;
    EXPECT_EQ(unpacked.err, "");
    EXPECT_FALSE(std::filesystem::exists(extracted / "Zendrix.pkg"));  // the joined volumes
    for (const char* name : {"regles.txt", "w44k.exe", "sons/bruit.wav", "vide.txt", "setup.inf"}) {
      EXPECT_EQ(ReadFile(extracted / name), ReadFile(folder / "release" / name)) << name;
    }

    if (!build.zipToolsRead) continue;
    const std::string password = testArgs.size() > 2 ? " -P open-sesame" : "";
    const ToolRun unzip = RunShell("unzip -t" + password + " " + output.string());
    EXPECT_EQ(unzip.status, 0) << unzip.out;
    EXPECT_TRUE(Contains(unzip.out, "No errors detected")) << unzip.out;
    // -tzip: the stand-in stub is no Windows program, and 7z would warn about that, not the ZIP.
    const std::string sevenPassword = testArgs.size() > 2 ? " -popen-sesame" : "";
    const ToolRun seven = RunShell("7z t -tzip" + sevenPassword + " " + output.string());
    EXPECT_EQ(seven.status, 0) << seven.out;
    EXPECT_TRUE(Contains(seven.out, "Everything is Ok")) << seven.out;
    EXPECT_FALSE(Contains(seven.out, "WARNING")) << seven.out;
    EXPECT_FALSE(Contains(seven.out, "Warnings")) << seven.out;
  }
}

TEST_F(PackageRoundTrip, AccentedTextsComeBackExactly) {
  WriteFile(folder / "note.txt", std::string("\xC2\xA9 2026 \xC3\x89" "ditions Zendrix"));
  WriteFile(folder / "message.txt", std::string("Bienvenue \xE2\x80\x94 cliquez sur \xC2\xAB Installer \xC2\xBB.\n"));
  WriteFile(folder / "licence.txt",
            std::string("\xEF\xBB\xBFLicence accord\xC3\xA9" "e\r\n\nCo\xC3\xBBt : 0 \xE2\x82\xAC\n\xC5\x92uvre"));
  const auto output = folder / "SETUP.EXE";
  const ToolRun created = RunTool(
      {"create", "--stub", (folder / "zendrix.exe").string(), "--inf", "SETUP.INF", "--title",
       "Velmora \xE2\x80\x93 l'\xC3\xA9t\xC3\xA9", "--note", (folder / "note.txt").string(),
       "--message", (folder / "message.txt").string(), "--licence", (folder / "licence.txt").string(),
       output.string(), (folder / "release").string()});
  ASSERT_EQ(created.status, 0) << created.err;

  JoinedVolumes volumes(output);
  const PackageContents contents = ReadPackageContents(volumes);
  EXPECT_EQ(contents.packageOffset, kStubSize);
  EXPECT_EQ(contents.texts.title, "Velmora \x96 l'\xE9t\xE9");
  EXPECT_EQ(contents.texts.infName, "SETUP.INF");
  EXPECT_EQ(contents.texts.note, "\xA9 2026 \xC9" "ditions Zendrix");
  EXPECT_EQ(contents.texts.message, "Bienvenue \x97 cliquez sur \xAB Installer \xBB.\r\n");
  EXPECT_EQ(contents.texts.licence, "Licence accord\xE9" "e\r\n\r\nCo\xFBt : 0 \x80\r\n\x8Cuvre");
  EXPECT_EQ(contents.header.waitForUser, 1);
  EXPECT_EQ(contents.header.totalSize, std::filesystem::file_size(output));
  // Scripts get the same texts from list --json, escapes and all.
  const ToolRun json = RunShell(std::string(ZENDRIX_PACK_PROGRAM) + " list --json " + output.string() +
                                " | python3 -c 'import json,sys; d=json.load(sys.stdin); "
                                "sys.stdout.write(\"|\".join([d[\"title\"], d[\"note\"], d[\"message\"], d[\"licence\"]]))'");
  EXPECT_EQ(json.out, "Velmora \xE2\x80\x93 l'\xC3\xA9t\xC3\xA9|\xC2\xA9 2026 \xC3\x89" "ditions Zendrix|"
                      "Bienvenue \xE2\x80\x94 cliquez sur \xC2\xAB Installer \xC2\xBB.\r\n|"
                      "Licence accord\xC3\xA9" "e\r\n\r\nCo\xC3\xBBt : 0 \xE2\x82\xAC\r\n\xC5\x92uvre");

  // The scrambled texts must not be readable in the file itself.
  const Bytes bytes = ReadFile(output);
  const std::string raw(bytes.begin(), bytes.end());
  EXPECT_FALSE(Contains(raw, "Bienvenue \x97"));
  EXPECT_FALSE(Contains(raw, "Licence accord"));
  EXPECT_TRUE(Contains(raw, "Velmora \x96 l'\xE9t\xE9"));  // the title is stored plain
}

TEST_F(PackageRoundTrip, VolumesJoinToTheWholePackage) {
  // Once as the release comes, once grown to an exact multiple of the volume size: that package
  // fills its last volume, and no empty volume may follow it.
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact multiple of the volume size" : "last volume part-filled");
    const std::string tag = exact ? "-exact" : "";
    const auto single = folder / ("one" + tag) / "SETUP.EXE";
    const auto split = folder / ("split" + tag) / "SETUP.EXE";
    std::filesystem::create_directories(single.parent_path());
    std::filesystem::create_directories(split.parent_path());
    ASSERT_EQ(CreatePackage(folder, {"--level", "0"}, single, folder / "release").status, 0);
    if (exact) {
      // Stored at level 0, the once empty file adds exactly its length to the package.
      const std::size_t size = ReadFile(single).size();
      WriteFile(folder / "release" / "vide.txt", std::string((50000 - size % 50000) % 50000, 'v'));
      ASSERT_EQ(CreatePackage(folder, {"--level", "0"}, single, folder / "release").status, 0);
    }
    const ToolRun created =
        CreatePackage(folder, {"--level", "0", "--volume-size", "50000"}, split, folder / "release");
    ASSERT_EQ(created.status, 0) << created.err;

    const Bytes whole = ReadFile(single);
    if (exact) {
      ASSERT_EQ(whole.size() % 50000, 0u);
    }
    const std::uint64_t volumes = (whole.size() + 49999) / 50000;
    ASSERT_GE(volumes, 3u);
    Bytes joined;
    std::vector<std::string> expectedNames = {"SETUP.EXE"};
    for (std::uint64_t i = 1; i < volumes; ++i) expectedNames.push_back("SETUP.00" + std::to_string(i));
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(Listing(split.parent_path()), expectedNames);
    for (std::uint64_t i = 0; i < volumes; ++i) {
      const auto name = i == 0 ? split : split.parent_path() / ("SETUP.00" + std::to_string(i));
      const Bytes volume = ReadFile(name);
      EXPECT_EQ(volume.size(), i + 1 < volumes ? 50000u : whole.size() - 50000 * (volumes - 1));
      joined.insert(joined.end(), volume.begin(), volume.end());
    }
    // The joined volumes are the single-file package but for the MultiVolume byte of the header.
    ASSERT_EQ(joined.size(), whole.size());
    EXPECT_EQ(joined[kStubSize + 17], 1);
    EXPECT_EQ(whole[kStubSize + 17], 0);
    joined[kStubSize + 17] = 0;
    EXPECT_EQ(joined, whole);

    // A missing volume is named.
    std::filesystem::remove(split.parent_path() / "SETUP.002");
    const ToolRun tested = RunTool({"test", split.string()});
    EXPECT_EQ(tested.status, 1);
    EXPECT_TRUE(Contains(tested.err, "SETUP.002 is missing")) << tested.err;
    const auto extracted = folder / ("extracted" + tag);
    const ToolRun unpacked = RunTool({"extract", split.string(), extracted.string()});
    EXPECT_EQ(unpacked.status, 1);
    EXPECT_EQ(unpacked.err, "zendrix-pack extract: the volume " + (split.parent_path() / "SETUP.002").string() +
                                " is missing: put every volume of the package (.001, .002, ...) beside the first\n");
    EXPECT_FALSE(std::filesystem::exists(extracted / "Zendrix.pkg"));
  }
}

TEST_F(PackageRoundTrip, ASignedFirstVolumeIsRefused) {
  // The installer joins the first volume whole: its certificate table would land in the package.
  const auto split = folder / "split" / "SETUP.EXE";
  std::filesystem::create_directories(split.parent_path());
  ASSERT_EQ(CreatePackage(folder, {"--volume-size", "40k"}, split, folder / "release").status, 0);
  const ToolRun signature = SignWithTestCertificate(split);
  ASSERT_EQ(signature.status, 0) << signature.out;
  const ToolRun tested = RunTool({"test", split.string()});
  EXPECT_EQ(tested.status, 1);
  EXPECT_TRUE(Contains(tested.out, "FAULT: the first volume is signed")) << tested.out;
}

TEST_F(PackageRoundTrip, TestFindsWrongPasswordsAndDamagedEntries) {
  const auto output = folder / "SETUP.EXE";
  ASSERT_EQ(CreatePackage(folder, {"--password", "d\xC3\xA9j\xC3\xA0"}, output, folder / "release").status, 0);
  // The password travels in Windows-1252, as the installer's dialog passes it on.
  EXPECT_EQ(RunTool({"test", output.string(), "--password", "d\xC3\xA9j\xC3\xA0"}).status, 0);
  EXPECT_EQ(RunTool({"test", "--password=d\xC3\xA9j\xC3\xA0", output.string()}).status, 0);
  const ToolRun wrong = RunTool({"test", output.string(), "--password", "faux"});
  EXPECT_EQ(wrong.status, 1);
  // About one wrong password in 256 passes the check byte; the CRC then catches it.
  for (const std::string& name : kEntries) {
    EXPECT_TRUE(Contains(wrong.out, "FAULT  " + name + ": wrong password") ||
                Contains(wrong.out, "FAULT  " + name + ": CRC differs") ||
                Contains(wrong.out, "FAULT  " + name + ": invalid Deflate data"))
        << wrong.out;
  }
  const ToolRun none = RunTool({"test", output.string()});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(Contains(none.out, "FAULT  regles.txt: encrypted, and no --password was given")) << none.out;

  // extract says the same, in one line after its command's name.
  const auto out = folder / "extracted";
  EXPECT_EQ(RunTool({"extract", "-p", "d\xC3\xA9j\xC3\xA0", output.string(), out.string()}).status, 0);
  std::filesystem::remove_all(out);
  const ToolRun noPassword = RunTool({"extract", output.string(), out.string()});
  EXPECT_EQ(noPassword.status, 1);
  EXPECT_EQ(noPassword.err, "zendrix-pack extract: " + output.string() +
                                " is encrypted: give its password with --password\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  const ToolRun wrongPassword = RunTool({"extract", "-p", "faux", output.string(), out.string()});
  EXPECT_EQ(wrongPassword.status, 1);
  EXPECT_TRUE(Contains(wrongPassword.err, "zendrix-pack extract: wrong password: --password does not open") ||
              Contains(wrongPassword.err, "the password may be wrong"))
      << wrongPassword.err;
  const ToolRun notPackage = RunTool({"extract", (folder / "release" / "regles.txt").string(), out.string()});
  EXPECT_EQ(notPackage.status, 1);
  EXPECT_TRUE(Contains(notPackage.err, "regles.txt is no package (nor a ZIP archive): no entry found in it"))
      << notPackage.err;

  // One byte changed inside the deflated rules: only that entry fails.
  const auto plain = folder / "PLAIN.EXE";
  ASSERT_EQ(CreatePackage(folder, {}, plain, folder / "release").status, 0);
  Bytes bytes = ReadFile(plain);
  const std::string raw(bytes.begin(), bytes.end());
  const std::size_t rulesData = raw.find("regles.txt") + 10 + 40;
  bytes[rulesData] ^= 0x10;
  WriteFile(plain, bytes);
  const ToolRun damaged = RunTool({"test", plain.string()});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(Contains(damaged.out, "FAULT  regles.txt: ")) << damaged.out;
  EXPECT_TRUE(Contains(damaged.out, "OK     w44k.exe")) << damaged.out;
  EXPECT_TRUE(Contains(damaged.out, "1 fault in 6 entries")) << damaged.out;
  const ToolRun damagedExtract = RunTool({"extract", plain.string(), (folder / "damaged").string()});
  EXPECT_EQ(damagedExtract.status, 1);
  EXPECT_TRUE(Contains(damagedExtract.err, "zendrix-pack extract: an entry is damaged: its data does not decode "
                                           "or its CRC differs (last file written: " +
                                               (folder / "damaged" / "regles.txt").string() + ")"))
      << damagedExtract.err;
  const ToolRun damagedJson = RunShell(std::string(ZENDRIX_PACK_PROGRAM) + " test --json " + plain.string() +
                                       " | python3 -c 'import json,sys; d=json.load(sys.stdin); "
                                       "print(d[\"ok\"], [e[\"name\"] for e in d[\"entries\"] if not e[\"ok\"]], "
                                       "len(d[\"entries\"]), d[\"faults\"][0][:12])'");
  EXPECT_EQ(damagedJson.out, "False ['regles.txt'] 6 regles.txt: \n");

  // Cut short: the end record is gone, which the installer's tail check refuses.
  bytes.resize(bytes.size() - 10);
  WriteFile(plain, bytes);
  const ToolRun cut = RunTool({"test", plain.string()});
  EXPECT_EQ(cut.status, 1);
  EXPECT_TRUE(Contains(cut.out, "would call it corrupt")) << cut.out;
}

// A release script's call: inputs listed on the standard input (packed after those of the
// command line), one excluded by a pattern, a name that starts with a dash after "--", and
// list --json read back by python.
TEST_F(PackageRoundTrip, ScriptsFeedListsAndReadJson) {
  WriteFile(folder / "-lisez-moi.txt", std::string("Bonjour\n"));
  const ToolRun created = RunShell(
      "cd " + folder.Native() + " && printf 'release/setup.inf\\r\\n\\nrelease/w44k.exe\\nrelease/regles.txt\\n' | " +
      ZENDRIX_PACK_PROGRAM + " create --stub zendrix.exe --inf=setup.inf --title 'Velmora \"1.0\" \\ x' "
      "--files-from - --exclude 'r*.txt' -- SETUP.EXE -lisez-moi.txt");
  ASSERT_EQ(created.status, 0) << created.out;
  const ToolRun json = RunShell(std::string(ZENDRIX_PACK_PROGRAM) + " list --json " + (folder / "SETUP.EXE").string() +
                                " | python3 -c 'import json,sys; d=json.load(sys.stdin); "
                                "print(d[\"title\"], d[\"inf\"], d[\"flags\"][\"wait_for_user\"], d[\"volumes\"]); "
                                "[print(e[\"name\"], e[\"size\"], e[\"crc32\"], e[\"method\"], e[\"encrypted\"]) "
                                "for e in d[\"entries\"]]'");
  std::string expected = "Velmora \"1.0\" \\ x setup.inf True 1\n";
  for (const auto& path : {folder / "-lisez-moi.txt", folder / "release" / "setup.inf", folder / "release" / "w44k.exe"}) {
    const Bytes bytes = ReadFile(path);
    expected += path.filename().string() + " " + std::to_string(bytes.size()) + " " +
                std::to_string(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))) +
                (path.extension() == ".exe" ? " deflated" : " stored") + " False\n";
  }
  EXPECT_EQ(json.out, expected);
}

TEST_F(PackageRoundTrip, RebuildInsideTheInputFolderLeavesTheOldPackageOut) {
  const auto output = folder / "release" / "SETUP.EXE";
  for (int run = 0; run < 2; ++run) {
    const ToolRun created = CreatePackage(folder, {}, output, folder / "release");
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_TRUE(Contains(created.out, "6 files, ")) << run << created.out;
  }
  EXPECT_FALSE(Contains(RunTool({"list", output.string()}).out, "SETUP.EXE\n"));
}

// The local time `moment` as `list` shows it.
std::string ListedTime(std::time_t moment) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&moment));
  return text;
}

void SetTime(const std::filesystem::path& path, std::time_t moment) {
  std::filesystem::last_write_time(
      path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(moment)));
}

// Two copies of the release, made at different times after the release's date, packed with
// that date once from --mtime and once from SOURCE_DATE_EPOCH: the same bytes. A file older than
// the date keeps its own time.
TEST_F(PackageRoundTrip, SameFilesAndDateGiveTheSameBytes) {
  const std::time_t date = 1769860800;  // 2026-01-31T12:00:00Z
  const std::time_t older = date - 400 * 86400;
  for (const char* copy : {"copy1", "copy2"}) {
    std::filesystem::copy(folder / "release", folder / copy, std::filesystem::copy_options::recursive);
    const std::time_t copied = date + (copy[4] == '1' ? 3600 : 7 * 86400);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / copy)) {
      if (entry.is_regular_file()) SetTime(entry.path(), copied);
    }
    SetTime(folder / copy / "regles.txt", older);
  }
  std::filesystem::create_directories(folder / "a");
  std::filesystem::create_directories(folder / "b");
  const ToolRun byOption = CreatePackage(folder, {"--mtime", "2026-01-31T12:00:00Z"},
                                         folder / "a" / "SETUP.EXE", folder / "copy1");
  ASSERT_EQ(byOption.status, 0) << byOption.err;
  ::setenv("SOURCE_DATE_EPOCH", std::to_string(date).c_str(), 1);
  const ToolRun byEnvironment = CreatePackage(folder, {}, folder / "b" / "SETUP.EXE", folder / "copy2");
  ::unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(byEnvironment.status, 0) << byEnvironment.err;
  EXPECT_EQ(ReadFile(folder / "a" / "SETUP.EXE"), ReadFile(folder / "b" / "SETUP.EXE"));

  const std::string listed = RunTool({"list", (folder / "a" / "SETUP.EXE").string()}).out;
  EXPECT_TRUE(Contains(listed, ListedTime(date) + "  no   w44k.exe\n")) << listed;
  EXPECT_TRUE(Contains(listed, ListedTime(older) + "  no   regles.txt\n")) << listed;
}

struct StubPlace {
  const char* name;
  bool besideBuilder;       // a zendrix.exe stands beside the builder's program
  std::string stubOption;   // --stub: "given.exe" (there), "missing.exe" (not there), or none
  std::string expected;     // the stub found: "given.exe", "zendrix.exe"; else the message
};

// The builder copied into a folder of its own, as a release ships it: --stub first, then the
// zendrix.exe beside the program, then the build's; a failure names every place looked at.
TEST_F(PackageRoundTrip, StubFoundWhereTheBuilderIsShipped) {
  const std::filesystem::path defaultStub = ZENDRIX_DEFAULT_STUB;
  const StubPlace places[] = {
      {"--stub before the one beside", true, "given.exe", "given.exe"},
      {"beside the builder", true, "", "zendrix.exe"},
      {"--stub missing: nothing else is tried", true, "missing.exe",
       "cannot open the stub " + (folder / "bin" / "missing.exe").string() + " (see --stub)"},
      {"none beside: the build's", false, "",
       std::filesystem::is_regular_file(defaultStub)
           ? "build"
           : "looked at:\n  " + (folder / "bin" / "zendrix.exe").string() + "\n  " +
                 defaultStub.string()},
  };
  std::filesystem::create_directories(folder / "bin");
  std::filesystem::copy_file(ZENDRIX_PACK_PROGRAM, folder / "bin" / "zendrix-pack");
  Bytes given = ReadFile(folder / "zendrix.exe");
  given[kStubSize - 1] ^= 1;  // tells the two stand-ins apart
  WriteFile(folder / "bin" / "given.exe", given);
  for (const StubPlace& place : places) {
    SCOPED_TRACE(place.name);
    std::filesystem::remove(folder / "bin" / "zendrix.exe");
    if (place.besideBuilder) std::filesystem::copy_file(folder / "zendrix.exe", folder / "bin" / "zendrix.exe");
    std::filesystem::remove_all(folder / "out");
    std::filesystem::create_directories(folder / "out");
    std::string command = (folder / "bin" / "zendrix-pack").string() + " create --quiet --inf setup.inf";
    if (!place.stubOption.empty()) command += " --stub " + (folder / "bin" / place.stubOption).string();
    command += " " + (folder / "out" / "SETUP.EXE").string() + " " + (folder / "release").string();
    const ToolRun run = RunShell(command);
    if (place.expected.find(' ') != std::string::npos) {
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(Contains(run.out, place.expected)) << run.out;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.out;
    const std::filesystem::path used = place.expected == "build" ? defaultStub : folder / "bin" / place.expected;
    const Bytes package = ReadFile(folder / "out" / "SETUP.EXE");
    const Bytes stub = ReadFile(used);
    ASSERT_GT(package.size(), stub.size());
    EXPECT_TRUE(std::equal(stub.begin(), stub.end(), package.begin()));
  }
}

// Every byte of a small package's local entries changed in turn: `list` and `test` read hostile
// bytes without crashing, and `test` passes only where the byte is one the stub does not check.
TEST_F(PackageRoundTrip, EveryDamagedEntryByteIsCaught) {
  WriteFile(folder / "in" / "setup.inf", std::string("[Version]\r\nSignature=\"$Chicago$\"\r\n"));
  WriteFile(folder / "in" / "sub" / "lisez-moi.txt", "Velmora, Velmora, Velmora, Velmora.\n");
  const auto output = folder / "SETUP.EXE";
  ASSERT_EQ(CreatePackage(folder, {"--quiet", "--password", "cle"}, output, folder / "in").status, 0);
  const Bytes good = ReadFile(output);
  const std::size_t zipStart = kStubSize + 23 + 9;
  const std::size_t directoryStart = good[good.size() - 6] | good[good.size() - 5] << 8 |
                                     good[good.size() - 4] << 16 | good[good.size() - 3] << 24;
  ASSERT_GT(directoryStart, zipStart);
  const auto damaged = folder / "DAMAGED.EXE";
  int passed = 0;
  for (std::size_t at = zipStart; at < directoryStart; ++at) {
    Bytes bytes = good;
    bytes[at] ^= 0xA5;
    WriteFile(damaged, bytes);
    RunTool({"list", damaged.string()});
    const ToolRun tested = RunTool({"test", damaged.string(), "--password", "cle"});
    ASSERT_TRUE(tested.status == 0 || tested.status == 1) << at;
    if (tested.status == 0) ++passed;
  }
  // Per entry, the two bytes nothing checks: the version needed to extract.
  EXPECT_LE(passed, 2 * 2);
}

}  // namespace
}  // namespace zendrix::pack::test
