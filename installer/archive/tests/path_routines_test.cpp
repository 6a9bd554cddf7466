/*
 * These tests cover the path helpers. ExtractDir and BufferToString are checked on fixed strings,
 * and the backslash helpers on small fixed buffers. ForceDirs runs against RecordingFiles, a fake
 * file system that records every folder it creates. PathExists runs against the real file system
 * inside a ScratchFolder that the test fills first with ForceDirs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "path_routines.h"
#include "platform_files.h"

namespace zendrix::test {
namespace {

// Wraps ExtractDir and returns its text as a std::string, so EXPECT_EQ compares contents rather
// than pointers.
std::string Dir(const char* path) { return ExtractDir(path).text; }

// Only a drive root such as "C:\" keeps its trailing separator. Either slash counts as a
// separator, a name with no separator gives "", and a text ending in a colon, such as "ab:", is
// returned whole.
TEST(ExtractDir, DrivesFoldersAndBareNames) {
  EXPECT_EQ(Dir("C:\\"), "C:\\");
  EXPECT_EQ(Dir("C:\\setup.inf"), "C:\\");
  EXPECT_EQ(Dir("C:/setup.inf"), "C:/");
  EXPECT_EQ(Dir("C:\\Temp\\$Zendrix.Tmp\\"), "C:\\Temp\\$Zendrix.Tmp");
  EXPECT_EQ(Dir("C:\\Temp\\sub/file.txt"), "C:\\Temp\\sub");
  EXPECT_EQ(Dir("setup.inf"), "");
  EXPECT_EQ(Dir("C:name"), "C:");
  EXPECT_EQ(Dir(""), "");
  EXPECT_EQ(Dir("\\"), "");
  EXPECT_EQ(Dir("ab:"), "ab:");
}

// With a count of 2 the result is cut at the count. With a count of 6 it stops at the zero at
// index 3. A 400-character input is clamped to kMaxPathText characters.
TEST(BufferToString, CutsAtTheCountOrTheFirstZero) {
  const char buffer[] = {'a', 'b', 'c', '\0', 'd', 'e'};
  EXPECT_STREQ(BufferToString(buffer, 2).text, "ab");
  EXPECT_STREQ(BufferToString(buffer, 6).text, "abc");
  EXPECT_STREQ(BufferToString(buffer, 0).text, "");
  const std::string longName(400, 'x');
  EXPECT_EQ(std::strlen(BufferToString(longName.c_str(), longName.size()).text), kMaxPathText);
}

// AddBackslash adds nothing when the text already ends in one. RemoveBackslash drops only one of
// two trailing backslashes. A 5-byte buffer holding "abcd" plus its zero has no room, so it stays
// unchanged.
TEST(Backslashes, AddRemoveAndConvert) {
  char text[16] = "C:\\Temp";
  AddBackslash(text, sizeof text);
  EXPECT_STREQ(text, "C:\\Temp\\");
  AddBackslash(text, sizeof text);
  EXPECT_STREQ(text, "C:\\Temp\\");
  char twice[16] = "C:\\Temp\\\\";
  RemoveBackslash(twice);
  EXPECT_STREQ(twice, "C:\\Temp\\");
  char full[5] = "abcd";
  AddBackslash(full, sizeof full);
  EXPECT_STREQ(full, "abcd");
  char slashes[] = "a/b/c\\d";
  EXPECT_EQ(SlashesToBackslashes(slashes), slashes);
  EXPECT_STREQ(slashes, "a\\b\\c\\d");
}

// Records the calls ForceDirs makes; the folders in `existing` exist from the start.
class RecordingFiles final : public NativeFileSystem {
 public:
  // Marking the path as existing lets a later FindsEntry on the same path succeed, just as a real
  // folder would.
  bool CreateFolder(const char* path) override {
    created.push_back(path);
    existing.insert(path);
    return true;
  }
  bool FindsEntry(const char* pattern) override { return existing.count(pattern) != 0; }
  std::set<std::string> existing;
  std::vector<std::string> created;
};

// Only "C:\base" exists, so all three deeper levels are created, each parent before its child.
// Slashes come out as backslashes and the trailing separator is dropped.
TEST(ForceDirs, MakesMissingLevelsUppermostFirst) {
  RecordingFiles files;
  files.existing = {"C:\\base"};
  ForceDirs(files, "C:/base/one/two/three\\");
  EXPECT_EQ(files.created, (std::vector<std::string>{"C:\\base\\one", "C:\\base\\one\\two",
                                                     "C:\\base\\one\\two\\three"}));
}

TEST(ForceDirs, ShortOrSelfParentedPathsMakeNothingAndEnd) {
  RecordingFiles files;
  ForceDirs(files, "C:");
  ForceDirs(files, "C:\\");
  ForceDirs(files, "ab");
  EXPECT_TRUE(files.created.empty());
  // By the ExtractDir case above, "ab:" is its own folder part. Stopping here shows that ForceDirs
  // creates it once and then ends.
  ForceDirs(files, "ab:");  // its own folder part: must not recurse for ever
  EXPECT_EQ(files.created, std::vector<std::string>{"ab:"});
}

// Runs on the real file system. PathExists rewrites slashes in the caller's buffer, and a
// 300-character component makes the path too long to be found.
TEST(PathExists, RealFoldersAndFiles) {
  NativeFileSystem files;
  ScratchFolder scratch;
  std::string nested = scratch.Join("a/b/c");
  ForceDirs(files, nested.c_str());
  std::string withSlashes = scratch.Path() + "/a/b/c";
  EXPECT_TRUE(PathExists(files, withSlashes.data()));
  EXPECT_EQ(withSlashes, scratch.Join("a\\b\\c")) << "the caller's path now has backslashes";

  std::string asFolder = scratch.Join("a\\b\\c\\");
  EXPECT_TRUE(PathExists(files, asFolder.data())) << "an empty folder lists its own entry";
  EXPECT_EQ(asFolder, scratch.Join("a\\b\\c\\"));
  std::string missing = scratch.Join("a\\missing\\");
  EXPECT_FALSE(PathExists(files, missing.data()));
  std::string missingFile = scratch.Join("nothing.txt");
  EXPECT_FALSE(PathExists(files, missingFile.data()));

  std::string tooLong = scratch.Path() + "\\" + std::string(300, 'x') + "\\";
  EXPECT_FALSE(PathExists(files, tooLong.data()));
}

}  // namespace
}  // namespace zendrix::test
