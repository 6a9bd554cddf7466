// The platform's file access: on Windows (under Wine in the cross build) the Win32 calls.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "deflate_test_support.h"
#include "path_routines.h"
#include "platform_files.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zendrix::test {
namespace {

// The DOS date and time of a file's last write, read back as local time.
std::pair<std::uint16_t, std::uint16_t> LastWriteAsDos(const std::string& path) {
#if defined(_WIN32)
  // The last write time comes back in UTC and is turned into local time before it is split into
  // DOS fields.
  WIN32_FILE_ATTRIBUTE_DATA data;
  EXPECT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
  FILETIME local;
  FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
  WORD date = 0;
  WORD time = 0;
  FileTimeToDosDateTime(&local, &date, &time);
  return {date, time};
#else
  std::string native = path;
  // Backslashes become slashes, as NativePath does for the code under test.
  for (char& c : native) c = c == '\\' ? '/' : c;
  struct stat info;
  EXPECT_EQ(stat(native.c_str(), &info), 0);
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  // The packing mirrors SetLastWriteTime's unpacking: years since 1980 in bits 9 and up, the month
  // (1 to 12) in bits 5 to 8, the day in bits 0 to 4, and the seconds halved.
  return {static_cast<std::uint16_t>((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday),
          static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2)};
#endif
}

TEST(PlatformFiles, WriteReadSeekAndReplace) {
  NativeFileSystem files;
  ScratchFolder scratch;
  const std::string path = scratch.Join("data.bin");
  const Bytes data = RandomBytes(100000, 21);
  // CreateForWriting must replace the old file: after 100000 bytes and then 70000, only the 70000
  // may remain.
  for (int round = 0; round < 2; ++round) {  // the second round replaces the file
    FileHandle out = files.CreateForWriting(path.c_str());
    ASSERT_NE(out, nullptr);
    const std::int32_t size = round == 0 ? 100000 : 70000;
    EXPECT_EQ(files.Write(out, data.data(), size), size);
    EXPECT_TRUE(files.Close(out));
  }
  FileHandle in = files.OpenForReading(path.c_str());
  ASSERT_NE(in, nullptr);
  Bytes back(80000);
  // Asking for 80000 bytes answers 70000, which shows that the second create cut the file short
  // and that Read stops at the end.
  EXPECT_EQ(files.Read(in, back.data(), 80000), 70000);
  EXPECT_EQ(Bytes(back.begin(), back.begin() + 70000), Bytes(data.begin(), data.begin() + 70000));
  // Seek answers the new position.
  EXPECT_EQ(files.Seek(in, 69990), 69990);
  // Only 10 bytes remain after offset 69990.
  EXPECT_EQ(files.Read(in, back.data(), 100), 10);
  EXPECT_EQ(back[0], data[69990]);
  // At the end of the file a read answers 0.
  EXPECT_EQ(files.Read(in, back.data(), 100), 0);
  EXPECT_TRUE(files.Close(in));
  EXPECT_EQ(files.OpenForReading(scratch.Join("missing.bin").c_str()), nullptr);
}

TEST(PlatformFiles, FoldersAttributesAndSearch) {
  NativeFileSystem files;
  ScratchFolder scratch;
  const std::string folder = scratch.Join("sub");
  // Before the folder exists, Attributes answers kNoAttributes.
  EXPECT_EQ(files.Attributes(folder.c_str()), kNoAttributes);
  EXPECT_TRUE(files.CreateFolder(folder.c_str()));
  // Creating a folder that already exists fails.
  EXPECT_FALSE(files.CreateFolder(folder.c_str()));
  EXPECT_NE(files.Attributes(folder.c_str()) & kFolderAttribute, 0u);
  // The listing pattern of an existing folder is found; on POSIX it becomes a stat of "sub/.".
  EXPECT_TRUE(files.FindsEntry((folder + "\\*.*").c_str()));
  const std::string file = folder + "\\f.txt";
  FileHandle out = files.CreateForWriting(file.c_str());
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(files.Close(out));
  EXPECT_EQ(files.Attributes(file.c_str()) & kFolderAttribute, 0u);
  EXPECT_NE(files.Attributes(file.c_str()), kNoAttributes);
  EXPECT_TRUE(files.FindsEntry(file.c_str()));
  // A missing file is not found.
  EXPECT_FALSE(files.FindsEntry((folder + "\\g.txt").c_str()));
  EXPECT_EQ(files.CreateForWriting(folder.c_str()), nullptr) << "a folder is no file";
}

TEST(PlatformFiles, LastWriteTimeIsTheLocalDosTime) {
  NativeFileSystem files;
  ScratchFolder scratch;
  // The stamps are 16:45:58 on 14 July 2009 and 23:59:30 on 31 December 1999, one inside daylight
  // saving time and one outside, with even seconds because DOS keeps only halves.
  const std::pair<std::uint16_t, std::uint16_t> stamps[] = {
      {(2009 - 1980) << 9 | 7 << 5 | 14, 16 << 11 | 45 << 5 | 58 / 2},  // summer
      {(1999 - 1980) << 9 | 12 << 5 | 31, 23 << 11 | 59 << 5 | 30 / 2},  // winter
  };
  for (const auto& [date, time] : stamps) {
    // The date in the name keeps the two files apart.
    const std::string path = scratch.Join("stamped" + std::to_string(date) + ".txt");
    FileHandle out = files.CreateForWriting(path.c_str());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(files.Write(out, TextBytes("x").data(), 1), 1);
    // The time is set on the open handle, after the write and before Close.
    files.SetLastWriteTime(out, date, time);
    EXPECT_TRUE(files.Close(out));
    // The round trip through local time agrees only when setting and reading apply the same zone
    // and daylight saving rules to each date.
    const auto [gotDate, gotTime] = LastWriteAsDos(path);
    EXPECT_EQ(gotDate, date);
    EXPECT_EQ(gotTime, time);
  }
}

}  // namespace
}  // namespace zendrix::test
