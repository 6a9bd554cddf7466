// Ctrl+C in the middle of a package: the real program, interrupted while it writes, leaves
// neither the package nor its temporary file; interrupted while extract joins or reads a split
// package, it leaves no joined copy.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack_test_support.h"

extern char** environ;

namespace zendrix::pack::test {
namespace {

bool HasTemporaryFile(const std::filesystem::path& folder) {
  for (const std::string& name : Listing(folder)) {
    if (name.find(".zendrix-part") != std::string::npos) return true;
  }
  return false;
}

pid_t Spawn(std::vector<std::string> words) {
  words.insert(words.begin(), ZENDRIX_PACK_PROGRAM);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Polls for up to ten seconds; answers whether `seen` came true.
template <typename Seen>
bool WaitFor(Seen seen) {
  for (int i = 0; i < 10000; ++i) {
    if (seen()) return true;
    usleep(1000);
  }
  return false;
}

// Interrupts `pid` and answers whether Ctrl+C is what ended it.
bool EndedByCtrlC(pid_t pid) {
  kill(pid, SIGINT);
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGINT;
}

class Interruption : public ::testing::Test {
 protected:
  Interruption() {
    WriteStub(folder / "zendrix.exe");
    WriteFile(folder / "in" / "setup.inf", std::string("[Version]\r\n"));
    WriteFile(folder / "in" / "big.bin", RandomBytes(32 << 20, 3));  // a second or so of level 9
    std::filesystem::create_directories(folder / "out");
  }
  std::vector<std::string> Create(const std::vector<std::string>& options) {
    std::vector<std::string> words = {"create", "--quiet", "--stub", (folder / "zendrix.exe").string(),
                                      "--inf", "setup.inf"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {(folder / "out" / "SETUP.EXE").string(), (folder / "in").string()});
    return words;
  }
  ScratchFolder folder;
};

TEST_F(Interruption, CtrlCLeavesNoPackageAndNoTemporaryFile) {
  const pid_t pid = Spawn(Create({}));
  ASSERT_GT(pid, 0);
  const bool writing = WaitFor([&] { return HasTemporaryFile(folder / "out"); });
  EXPECT_TRUE(EndedByCtrlC(pid));
  ASSERT_TRUE(writing) << "the temporary file never appeared";
  EXPECT_EQ(Listing(folder / "out"), std::vector<std::string>{});
}

TEST_F(Interruption, CtrlCDuringExtractLeavesNoJoinedVolumes) {
  ASSERT_EQ(RunTool(Create({"--level", "0", "--volume-size", "4m"})).status, 0);
  const auto extracted = folder / "extracted";
  const pid_t pid = Spawn({"extract", (folder / "out" / "SETUP.EXE").string(), extracted.string()});
  ASSERT_GT(pid, 0);
  const bool joining = WaitFor([&] { return std::filesystem::exists(extracted / "Zendrix.pkg"); });
  EXPECT_TRUE(EndedByCtrlC(pid));
  ASSERT_TRUE(joining) << "the joined volumes never appeared";
  EXPECT_FALSE(std::filesystem::exists(extracted / "Zendrix.pkg"));
}

}  // namespace
}  // namespace zendrix::pack::test
