// Inputs the builder must refuse: each gives its own message, fails the command and leaves no
// output, no volume and no temporary file behind, nor touches an older package of that name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack_test_support.h"
#include "package_readback.h"

namespace zendrix::pack::test {
namespace {

// One case of EachGivesItsErrorAndLeavesNoOutput. prepare may be null, and when given it runs
// after PrepareFolder.
struct Refusal {
  const char* name;
  std::function<void(const ScratchFolder&)> prepare;  // adds to the release folder "in"
  std::vector<std::string> options;                   // before OUTPUT and the input folder
  // In the table, status is 2 where the command line itself is rejected (unknown options, bad
  // values, response files). It is 1 where the command parses but the input or a limit is refused.
  int status;
  std::string message;
};

// A Refusal without a status. Each trap runs twice, and its expected status follows from --strict:
// 0 with a warning without it, 1 with a refusal with it.
struct Trap {
  const char* name;
  std::function<void(const ScratchFolder&)> prepare;
  std::vector<std::string> options;
  std::string message;
};

// Builds the long texts of the limit cases, such as 256 T for a title one byte past its 255.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The folder every case starts from: a stand-in stub, a release folder "in" with the INF and a
// program, and an older package where the output goes.
void PrepareFolder(const ScratchFolder& folder) {
  // The stub is written first, since every create command names it with --stub. The older
  // SETUP.EXE in "out" is what ExpectOlderPackageKept later compares against.
  WriteStub(folder / "zendrix.exe");
  // The lower-case section name must still count as [DefaultInstall]: the clean run below passes
  // --strict with this INF and expects an empty error output.
  WriteFile(folder / "in" / "setup.inf", "[Version]\r\n[defaultinstall] ; INF names ignore case\r\n");
  // w44k.exe is the second top-level file. The "INF excluded by a class" case empties the package
  // by excluding it along with setup.inf.
  WriteFile(folder / "in" / "w44k.exe", RandomBytes(1000, 1));
  // This file must be untouched after any refusal. ExpectOlderPackageKept checks both its bytes
  // and that it is the only file in "out".
  WriteFile(folder / "out" / "SETUP.EXE", "an older package");
}

// `create` with `options` before OUTPUT and the input folder; NOTE, MESSAGE and LICENCE stand
// for the text files of the scratch folder, NOSTUB for a stub that is not there, RESPONSE for
// @ and the response file response.txt of the scratch folder, NOFOLDER puts OUTPUT in a folder
// that is not there, and "--" adds an input (MISSING: one that is not there).
std::vector<std::string> CreateArgs(const ScratchFolder& folder, const std::vector<std::string>& options) {
  // This fixed part comes before the options, so a case giving --inf or --stub again puts its own
  // value later. The expected messages (autre.inf, the missing stub) show that the later value is
  // used.
  std::vector<std::string> args = {"create", "--stub", (folder / "zendrix.exe").string(), "--inf",
                                   "setup.inf"};
  // The release folder is always the first input; "--" pairs append further inputs after it.
  std::vector<std::string> inputs = {(folder / "in").string()};
  std::filesystem::path output = folder / "out" / "SETUP.EXE";
  // Options are copied through in order, and each marker is replaced where it stands, so flags
  // such as --note still precede their file path.
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (option == "--") {
      // "--" takes the next element as the input, so the index skips past it.
      const std::string& input = options[++i];
      inputs.push_back(input == "MISSING" ? (folder / "nowhere").string() : input);
    } else if (option == "NOTE" || option == "MESSAGE" || option == "LICENCE") {
      std::string name = option + ".txt";
      // Lower-casing makes NOTE name note.txt, the file the cases write.
      std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::tolower(c); });
      args.push_back((folder / name).string());
    } else if (option == "NOSTUB") {
      args.push_back((folder / "no-stub.exe").string());
    } else if (option == "NOFOLDER") {
      // Only the output path moves. nosuchdir is never created, so the run must fail before
      // writing anything.
      output = folder / "nosuchdir" / "SETUP.EXE";
    } else if (option == "RESPONSE") {
      // The "response file" case writes response.txt, and the "missing response file" case leaves
      // it absent.
      args.push_back("@" + (folder / "response.txt").string());
    } else {
      args.push_back(option);
    }
  }
  // OUTPUT comes after every option and before the inputs.
  args.push_back(output.string());
  args.insert(args.end(), inputs.begin(), inputs.end());
  return args;
}

// The listing check shows that no volume and no temporary file was left in "out". The content
// check shows that the older package was not overwritten.
void ExpectOlderPackageKept(const ScratchFolder& folder) {
  EXPECT_EQ(Listing(folder / "out"), std::vector<std::string>{"SETUP.EXE"});
  EXPECT_EQ(ReadFile(folder / "out" / "SETUP.EXE"), AsBytes("an older package"));
}

TEST(RefusedInput, EachGivesItsErrorAndLeavesNoOutput) {
  const Refusal refusals[] = {
      {"device name", [](const ScratchFolder& f) { WriteFile(f / "in" / "sub" / "con.txt", "x"); },
       {}, 1, "the entry name \"sub/con.txt\" is one the installer refuses: the part \"con.txt\" names the "
              "device CON for Windows, whatever its extension; rename the file"},
      {"trailing dot", [](const ScratchFolder& f) { WriteFile(f / "in" / "notes.", "x"); },
       {}, 1, "the entry name \"notes.\" is one the installer refuses: the part \"notes.\" ends in a dot, "
              "which Windows drops from names; rename the file"},
      {"trailing space", [](const ScratchFolder& f) { WriteFile(f / "in" / "a /b.txt", "x"); },
       {}, 1, "the entry name \"a /b.txt\" is one the installer refuses: the part \"a \" ends in a space"},
      {"colon", [](const ScratchFolder& f) { WriteFile(f / "in" / "c:file", "x"); },
       {}, 1, "the entry name \"c:file\" is one the installer refuses: it holds the character :, which "
              "Windows forbids in names; rename the file"},
      {"name outside Windows-1252", [](const ScratchFolder& f) { WriteFile(f / "in" / "\xC5\x91.txt", "x"); },
       {}, 1, "\xC5\x91.txt: the file's name holds \xC5\x91 (U+0151, character 1), which has no "
              "Windows-1252 form, the code page of the installer's names; rename the file"},
      {"names differing in case",
       [](const ScratchFolder& f) {
         // This is a second file beside the setup.inf of PrepareFolder, differing from it only in
         // case. The message names the entry in the lower case of the first.
         WriteFile(f / "in" / "Setup.inf", "y");
       },
       {}, 1, "would both be the entry setup.inf"},
      {"INF not in the package", nullptr, {"--inf", "autre.inf"}, 1,
       "--inf: autre.inf is not a file of the package: the name is relative to the input folder "
       "that holds the INF (a file given by itself goes by its own name); the package holds setup.inf"},
      {"INF in a sub-folder",
       [](const ScratchFolder& f) { WriteFile(f / "in" / "app" / "hello.inf", "[DefaultInstall]\r\n"); },
       {"--inf", "app/hello.inf"}, 1,
       "--inf: app/hello.inf lies in the sub-folder app of the package, but the INF must stand at "
       "its top level with the files it installs beside it: the system's INF installer looks for "
       "them in the INF's folder (missing, it asks for a disk, and an unattended installation "
       "waits), and the installer's clean-up leaves sub-folders behind; move hello.inf and its "
       "files to the top of the input folder and give --inf hello.inf"},
      {"note too long",
       [](const ScratchFolder& f) { WriteFile(f / "note.txt", Repeat("\xC3\xA9", 200) + "\n" + Repeat("e", 60)); },
       {"--note", "NOTE"}, 1, "note.txt, line 2, column 54: the licence note goes beyond the 255 bytes"},
      {"licence outside Windows-1252",
       [](const ScratchFolder& f) { WriteFile(f / "licence.txt", "un\ndeux\ntrois \xE2\x86\x92 quatre"); },
       {"--licence", "LICENCE"}, 1, "licence.txt, line 3, column 7: U+2192 has no Windows-1252 form"},
      {"title too long", nullptr, {"--title", Repeat("T", 256)}, 1,
       "--title, line 1, column 256: the title goes beyond the 255 bytes"},
      {"missing input", nullptr, {"--", "MISSING"}, 1, "nowhere: no such file or folder"},
      // Listed with size 0, yet read with bytes in it, as a file rewritten in between would be.
      {"file that changes between listing and packing", nullptr, {"--", "/proc/version"}, 1,
       "/proc/version changed while it was being packed"},
      {"missing stub", nullptr, {"--stub", "NOSTUB"}, 1, "cannot open the stub"},
      {"missing output folder", nullptr, {"NOFOLDER"}, 1,
       "nosuchdir does not exist; create it first"},
      {"first volume too small", nullptr, {"--volume-size", "35350"}, 1,
       "--volume-size: the first volume must hold the stub, the header and the texts"},
      {"unknown size suffix", nullptr, {"--volume-size", "40g"}, 2,
       "--volume-size: unknown size suffix in 40g (k for KiB, m for MiB, either case)"},
      {"size suffix in lower case", nullptr, {"--volume-size", "0m"}, 2,
       "--volume-size: a volume holds at least one byte"},
      {"unknown option", nullptr, {"--fast"}, 2, "unknown option --fast"},
      {"unknown short option", nullptr, {"-x"}, 2, "unknown option -x"},
      {"unknown option with a value", nullptr, {"--fast=yes"}, 2, "unknown option --fast"},
      {"option without its value", nullptr, {"--title"}, 2, "--title"},
      {"value after =", nullptr, {"--level=10"}, 2, "--level: 0 to 9, not 10"},
      {"response file", [](const ScratchFolder& f) { WriteFile(f / "response.txt", "--level\r\n\r\n10\n"); },
       {"RESPONSE"}, 2, "--level: 0 to 9, not 10"},
      {"missing response file", nullptr, {"RESPONSE"}, 2, "zendrix-pack: cannot read the response file"},
      {"every file excluded", nullptr, {"--exclude", "*"}, 1, "no file to pack"},
      {"INF excluded by a class", nullptr, {"--exclude=w44k.exe", "--exclude", "[!w]?tup.[hi]nf"}, 1,
       "no file to pack"},
      {"INF excluded, the program kept", nullptr, {"--exclude", "s*.inf"}, 1,
       "--inf: setup.inf is not a file of the package: the name is relative to the input folder "
       "that holds the INF (a file given by itself goes by its own name); the package holds no .inf file"},
      {"level out of range", nullptr, {"--level", "10"}, 2, "--level: 0 to 9, not 10"},
      {"date out of range", nullptr, {"--mtime", "2026-13-01T12:00:00"}, 2,
       "--mtime: neither seconds since 1970 nor a date such as 2026-01-31T12:00:00: 2026-13-01"},
      {"date with a stray part", nullptr, {"--mtime", "2026-01-31 12:00"}, 2,
       "--mtime: neither seconds since 1970 nor a date"},
      {"password too long", nullptr, {"--password", Repeat("p", 80)}, 1,
       "--password, line 1, column 80: the password goes beyond the 79 bytes"},
  };
  for (const Refusal& refusal : refusals) {
    // Every case runs inside one test, so the trace names the failing case in the report.
    SCOPED_TRACE(refusal.name);
    ScratchFolder folder;
    PrepareFolder(folder);
    // Cases with a null prepare run on the plain folder; their options alone cause the refusal.
    if (refusal.prepare) refusal.prepare(folder);
    const ToolRun run = RunTool(CreateArgs(folder, refusal.options));
    EXPECT_EQ(run.status, refusal.status);
    // The check uses find, not equality, so a table message may be just a stable part of the full
    // line. The whole error output is printed on failure.
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    // Every refusal, whatever its status, must leave the older package as it was.
    ExpectOlderPackageKept(folder);
  }
}

// Packages that build but would not behave as their author expects: a warning by default,
// a refusal that writes nothing with --strict.
TEST(RefusedInput, TrapsWarnByDefaultAndAreRefusedWhenStrict) {
  const Trap traps[] = {
      {"unattended with a message", [](const ScratchFolder& f) { WriteFile(f / "message.txt", "Bonjour"); },
       {"--unattended", "--message", "MESSAGE"},
       "--unattended with --message: the main dialog with its message waits for the user"},
      {"unattended with a licence", [](const ScratchFolder& f) { WriteFile(f / "licence.txt", "Licence"); },
       {"--unattended", "--licence", "LICENCE"},
       "--unattended with --licence: the licence dialog waits for the user"},
      {"unattended with a password", nullptr, {"--unattended", "--password", "secret"},
       "--unattended with --password: the password dialog waits for the user"},
      {"files in sub-folders",
       [](const ScratchFolder& f) {
         // With two files, the warning's count reads 2 and names sons/a.wav as its example.
         WriteFile(f / "in" / "sons" / "a.wav", "a");
         WriteFile(f / "in" / "sons" / "b.wav", "b");
       },
       {}, "2 file(s) lie in sub-folders (such as sons/a.wav): the installer's clean-up deletes"},
      {"licence line wider than its field",
       [](const ScratchFolder& f) { WriteFile(f / "licence.txt", Repeat("L", 70) + "\n" + Repeat("L", 71)); },
       {"--licence", "LICENCE"},
       "1 licence line(s) are wider than the installer's licence field, which shows about 70 "
       "characters and does not wrap (line 2 has 71): the user must scroll sideways to read them; "
       "break the lines at 70 characters or pass --wrap-licence"},
      {"licence word wider than its field, wrapped",
       [](const ScratchFolder& f) { WriteFile(f / "licence.txt", "un\n\tmot " + Repeat("L", 71) + " mot"); },
       {"--wrap-licence", "--licence", "LICENCE"},
       "1 licence line(s) are wider than the installer's licence field, which shows about 70 "
       "characters and does not wrap (line 2 has 71 in one word): the user must scroll sideways to read them; shorten the words "
       "longer than 70 characters"},
      {"password wider than its field", nullptr, {"--password", Repeat("p", 45)},
       "--password has 45 characters, but the installer's password field shows about 44"},
      {"stub with bytes after its program",
       [](const ScratchFolder& f) {
         // Pads the stub with 512 bytes to 35840, while the offset at which it reads its package
         // stays 35328; the warning reports this mismatch.
         Bytes signedStub = ReadFile(f / "zendrix.exe");
         signedStub.resize(signedStub.size() + 512, 0x30);
         WriteFile(f / "zendrix.exe", signedStub);
       },
       {}, "the stub is 35840 bytes but reads its package at 35328"},
      {"INF without the classic entry point's section",
       [](const ScratchFolder& f) {
         // Here [DefaultInstall] stands behind a semicolon and [DefaultInstall2.ntx86] is an
         // advpack section. So without --advpack, the classic section is reported missing and
         // --advpack is suggested.
         WriteFile(f / "in" / "setup.inf", "[Version]\r\n; [DefaultInstall]\r\n[DefaultInstall2.ntx86]\r\n");
       },
       {}, "setup.inf has no section [DefaultInstall] (InstallHinfSection runs it, through setupapi "
           "or, on Windows 95, 98 and Me, setupx): that step installs nothing; add the section "
           "('zendrix-pack inf' writes a starting INF with every section), or give --advpack: the "
           "INF has advpack's [DefaultInstall2] sections"},
      {"INF without advpack's sections",
       [](const ScratchFolder& f) {
         // With --advpack, [defaultinstall] counts as the classic section despite its case. The
         // indented, commented [DEFAULTINSTALL2.NTX86] stands for neither [DefaultInstall2] nor
         // [DefaultInstallX], so both are reported and dropping --advpack is suggested.
         WriteFile(f / "in" / "setup.inf", "[Version]\r\n[defaultinstall]\r\n  [DEFAULTINSTALL2.NTX86] ; first\r\n");
       },
       {"--advpack"},
       "setup.inf has no section [DefaultInstall2] (advpack runs it first on Windows 95, 98 and "
       "Me), [DefaultInstallX] (advpack runs it second, on every system): those steps install "
       "nothing; add the sections ('zendrix-pack inf --advpack' writes a starting INF with every "
       "section), or drop --advpack: the INF has the classic entry point's [DefaultInstall]"},
      {"stub that is no Windows program",
       [](const ScratchFolder& f) { WriteFile(f / "zendrix.exe", RandomBytes(kStubSize, 3)); },
       {}, "the stub is 35328 bytes but no Windows program"},
  };
  for (const Trap& trap : traps) {
    SCOPED_TRACE(trap.name);
    // Each run gets a fresh folder, so the strict run cannot see the package the default run
    // built.
    for (const bool strict : {false, true}) {
      SCOPED_TRACE(strict ? "--strict" : "by default");
      ScratchFolder folder;
      PrepareFolder(folder);
      if (trap.prepare) trap.prepare(folder);
      std::vector<std::string> options = trap.options;
      // --strict goes first among the options, so it never splits a "--" pair or a flag from its
      // value.
      if (strict) options.insert(options.begin(), "--strict");
      const ToolRun run = RunTool(CreateArgs(folder, options));
      EXPECT_NE(run.err.find(trap.message), std::string::npos) << run.err;
      if (strict) {
        // Under --strict the trap's message still appears, along with the refusal marker; the
        // status is 1 and the older package is untouched.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("refused (--strict)"), std::string::npos) << run.err;
        ExpectOlderPackageKept(folder);
      } else {
        // By default the package is still built: the message follows "warning: ". The new
        // SETUP.EXE is larger than a bare stub, so it replaced the 16-byte older file.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("warning: " + trap.message), std::string::npos) << run.err;
        EXPECT_GT(ReadFile(folder / "out" / "SETUP.EXE").size(), kStubSize);
      }
    }
  }
  // A package with none of the traps is built without a word on the error output: a password
  // that fits its field, a licence line that fills its field and one wrapped to fit.
  ScratchFolder folder;
  PrepareFolder(folder);
  // The first line is exactly 70 L and fits. The second holds 30 words of mot: with --wrap-licence
  // the first 17 take 67 characters and an 18th would make 71, so the line breaks there and drops
  // the space at the break. The last 13 words keep their trailing spaces, the tab line stays, and
  // every line end becomes CR LF.
  WriteFile(folder / "licence.txt", Repeat("L", 70) + "\n" + Repeat("mot ", 29) + "mot   \n\tfin");
  // 44 p fill the password field without the 45-character warning. --strict turns any warning into
  // a failure, so status 0 with an empty error output means no trap fired.
  const ToolRun clean = RunTool(CreateArgs(
      folder, {"--strict", "--password", Repeat("p", 44), "--licence", "LICENCE", "--wrap-licence"}));
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.err, "");
  // The licence is read back from the built package, so the wrapping is checked as stored.
  JoinedVolumes volumes(folder / "out" / "SETUP.EXE");
  EXPECT_EQ(ReadPackageContents(volumes).texts.licence,
            Repeat("L", 70) + "\r\n" + Repeat("mot ", 16) + "mot\r\n" + Repeat("mot ", 12) + "mot   \r\n\tfin");
  // Nor is one whose INF 'zendrix-pack inf' wrote, for either entry point.
  for (const bool advpack : {false, true}) {
    SCOPED_TRACE(advpack ? "inf --advpack" : "inf");
    ScratchFolder templated;
    PrepareFolder(templated);
    // Once the INF is removed, create still names setup.inf, so the inf command must write it
    // under that name into the --files folder.
    std::filesystem::remove(templated / "in" / "setup.inf");
    std::vector<std::string> inf = {"inf", "--name", "Velmora", "--program", "w44k.exe", "--files",
                                    (templated / "in").string()};
    // The written INF must then hold advpack's sections, and create also gets --advpack so that
    // its check looks for them.
    if (advpack) inf.push_back("--advpack");
    const ToolRun written = RunTool(inf);
    // ASSERT ends the test on failure, because the create run below needs the written INF.
    ASSERT_EQ(written.status, 0) << written.err;
    const ToolRun packed = RunTool(CreateArgs(templated, advpack ? std::vector<std::string>{"--strict", "--advpack"}
                                                                 : std::vector<std::string>{"--strict"}));
    EXPECT_EQ(packed.status, 0) << packed.err;
    // An empty error output under --strict means the written INF raises none of the INF traps for
    // its entry point.
    EXPECT_EQ(packed.err, "");
  }
}

}  // namespace
}  // namespace zendrix::pack::test
