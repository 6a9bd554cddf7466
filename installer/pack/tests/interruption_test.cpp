// Ctrl+C in the middle of a package: the real program, interrupted while it writes, leaves
// neither the package nor its temporary file.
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

TEST(Interruption, CtrlCLeavesNoPackageAndNoTemporaryFile) {
  ScratchFolder folder;
  WriteStub(folder / "zendrix.exe");
  WriteFile(folder / "in" / "setup.inf", std::string("[Version]\r\n"));
  WriteFile(folder / "in" / "big.bin", RandomBytes(32 << 20, 3));  // a second or so of level 9
  std::filesystem::create_directories(folder / "out");
  std::vector<std::string> words = {ZENDRIX_PACK_PROGRAM, "create", "--quiet", "--stub",
                                    (folder / "zendrix.exe").string(), "--inf", "setup.inf",
                                    (folder / "out" / "SETUP.EXE").string(), (folder / "in").string()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

  bool writing = false;
  for (int i = 0; i < 10000 && !writing; ++i) {
    writing = HasTemporaryFile(folder / "out");
    if (!writing) usleep(1000);
  }
  kill(pid, SIGINT);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(writing) << "the temporary file never appeared";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_EQ(Listing(folder / "out"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zendrix::pack::test
