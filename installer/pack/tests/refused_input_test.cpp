// Inputs the builder must refuse: each gives its own message, fails the command and leaves no
// output, no volume and no temporary file behind, nor touches an older package of that name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pack_test_support.h"

namespace zendrix::pack::test {
namespace {

struct Refusal {
  const char* name;
  std::function<void(const ScratchFolder&)> prepare;  // adds to the release folder "in"
  std::vector<std::string> options;                   // before OUTPUT and the input folder
  int status;
  std::string message;
};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(RefusedInput, EachGivesItsErrorAndLeavesNoOutput) {
  const Refusal refusals[] = {
      {"device name", [](const ScratchFolder& f) { WriteFile(f / "in" / "sub" / "con.txt", "x"); },
       {}, 1, "the entry name \"sub/con.txt\" is one the installer refuses"},
      {"trailing dot", [](const ScratchFolder& f) { WriteFile(f / "in" / "notes.", "x"); },
       {}, 1, "the entry name \"notes.\" is one the installer refuses"},
      {"trailing space", [](const ScratchFolder& f) { WriteFile(f / "in" / "a /b.txt", "x"); },
       {}, 1, "the entry name \"a /b.txt\" is one the installer refuses"},
      {"colon", [](const ScratchFolder& f) { WriteFile(f / "in" / "c:file", "x"); },
       {}, 1, "the entry name \"c:file\" is one the installer refuses"},
      {"name outside Windows-1252", [](const ScratchFolder& f) { WriteFile(f / "in" / "\xC5\x91.txt", "x"); },
       {}, 1, "column 1: U+0151 has no Windows-1252 form"},
      {"names differing in case",
       [](const ScratchFolder& f) {
         WriteFile(f / "in" / "Setup.inf", "y");
       },
       {}, 1, "would both be the entry setup.inf"},
      {"INF not in the package", nullptr, {"--inf", "autre.inf"}, 1,
       "--inf: autre.inf is not a file of the package"},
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
      {"first volume too small", nullptr, {"--volume-size", "35350"}, 1,
       "--volume-size: the first volume must hold the stub, the header and the texts"},
      {"unknown option", nullptr, {"--fast"}, 2, "unknown option --fast"},
      {"level out of range", nullptr, {"--level", "10"}, 2, "--level: 0 to 9, not 10"},
      {"password too long", nullptr, {"--password", Repeat("p", 80)}, 1,
       "--password, line 1, column 80: the password goes beyond the 79 bytes"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    ScratchFolder folder;
    WriteStub(folder / "zendrix.exe");
    WriteFile(folder / "in" / "setup.inf", "[Version]\r\n");
    WriteFile(folder / "in" / "w44k.exe", RandomBytes(1000, 1));
    WriteFile(folder / "out" / "SETUP.EXE", "an older package");
    if (refusal.prepare) refusal.prepare(folder);
    std::vector<std::string> args = {"create", "--stub", (folder / "zendrix.exe").string(), "--inf",
                                     "setup.inf"};
    std::vector<std::string> inputs = {(folder / "in").string()};
    for (std::size_t i = 0; i < refusal.options.size(); ++i) {
      const std::string& option = refusal.options[i];
      if (option == "--") {
        const std::string& input = refusal.options[++i];
        inputs.push_back(input == "MISSING" ? (folder / "nowhere").string() : input);
      } else if (option == "NOTE" || option == "LICENCE") {
        args.push_back((folder / (option == "NOTE" ? "note.txt" : "licence.txt")).string());
      } else if (option == "NOSTUB") {
        args.push_back((folder / "no-stub.exe").string());
      } else {
        args.push_back(option);
      }
    }
    args.push_back((folder / "out" / "SETUP.EXE").string());
    args.insert(args.end(), inputs.begin(), inputs.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, refusal.status);
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder / "out"), std::vector<std::string>{"SETUP.EXE"});
    EXPECT_EQ(ReadFile(folder / "out" / "SETUP.EXE"), AsBytes("an older package"));
  }
}

}  // namespace
}  // namespace zendrix::pack::test
