/*
 * Tests StaysInWorkFolder against real folders under the temp folder: a work folder with a sub
 * folder, and a sibling outside folder. The files the cases name need not exist, since the guard
 * inspects only the folders along each path.
 */
#include "work_folder_guard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace zendrix {
namespace {

class WorkFolderGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    work_ = std::string(temp) + "zendrix-guard-test";
    outside_ = std::string(temp) + "zendrix-guard-outside";
    // The work folder is made before sub because CreateDirectoryA makes one level only.
    for (const std::string& folder : {work_, work_ + "\\sub", outside_}) {
      CreateDirectoryA(folder.c_str(), nullptr);
    }
  }
  // The link goes first, then sub, so each folder is empty when RemoveDirectoryA reaches it.
  void TearDown() override {
    RemoveDirectoryA((work_ + "\\link").c_str());
    RemoveDirectoryA((work_ + "\\sub").c_str());
    RemoveDirectoryA(work_.c_str());
    RemoveDirectoryA(outside_.c_str());
  }
  std::string work_;
  std::string outside_;
};

TEST_F(WorkFolderGuard, AcceptsOnlyPathsBelowTheWorkFolder) {
  const struct {
    std::string path;
    bool stays;
  } cases[] = {
      {work_ + "\\SETUP.INF", true},
      {work_ + "\\sub\\payload.txt", true},
      {work_ + "/sub/payload.txt", true},
      {work_ + "\\missing\\payload.txt", false},  // a folder that is not there is no plain folder
      {work_ + "\\sub\\..\\..\\zendrix-guard-outside\\x.txt", false},
      {work_ + "\\..\\zendrix-guard-outside\\x.txt", false},
      {work_ + "x\\payload.txt", false},  // a neighbour whose name starts the same
      {work_, false},
      {outside_ + "\\x.txt", false},
      {work_ + "\\" + std::string(300, 'a'), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StaysInWorkFolder(c.path.c_str(), work_.c_str()), c.stays) << c.path;
  }
  // An empty work folder leaves a zero-length prefix, which the guard refuses.
  EXPECT_FALSE(StaysInWorkFolder((work_ + "\\x").c_str(), ""));
}

// A folder of the work folder swapped for a link to elsewhere after the extraction.
TEST_F(WorkFolderGuard, RefusesPathsThroughALink) {
  const std::string link = work_ + "\\link";
  if (!CreateSymbolicLinkA(link.c_str(), outside_.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY)) {
    GTEST_SKIP() << "this system makes no folder links (error " << GetLastError() << ")";
  }
  // One path leaves through a link below the work folder; the other passes the link itself as the
  // work folder.
  EXPECT_FALSE(StaysInWorkFolder((link + "\\x.txt").c_str(), work_.c_str()));
  EXPECT_FALSE(StaysInWorkFolder((link + "\\x.txt").c_str(), link.c_str()));
}

}  // namespace
}  // namespace zendrix
