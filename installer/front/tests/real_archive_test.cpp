// `zendrix-pack extract` over archives made by the tools the world uses: Info-ZIP zip (plain,
// encrypted, recursive with folder entries, written to a pipe so that sizes follow the data),
// 7-Zip (deflated and ZipCrypto) and Python's zipfile. Every file must come back with its bytes
// and its time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "extract_command.h"
#include "sample_data.h"
#include "platform_files.h"
#include "test_packages.h"

namespace zendrix::test {
namespace {

namespace fs = std::filesystem;

struct SourceFile {
  std::string name;
  Bytes bytes;
};

const std::vector<SourceFile>& SourceFiles() {
  static const std::vector<SourceFile> files = {
      {"readme.txt", MakeSample(SampleKind::kText, 4000, 1)},
      {"sub/data.bin", MakeSample(SampleKind::kRecords, 200000, 2)},
      {"sub/deeper/noise.bin", MakeSample(SampleKind::kRandom, 70000, 3)},
      {"sub/deeper/empty.txt", {}},
  };
  return files;
}

// Two days ago, in whole seconds and an even number of them: DOS times have a resolution of two.
fs::file_time_type SourceTime() {
  using std::chrono::seconds;
  const auto now = std::chrono::floor<seconds>(fs::file_time_type::clock::now());
  const auto time = now - std::chrono::hours(48);
  return time - seconds(time.time_since_epoch() / seconds(1) % 2);
}
const fs::file_time_type kFileTime = SourceTime();

int Shell(const std::string& command) { return std::system(command.c_str()); }

// The reason the extraction failed, or an empty text.
std::string Extract(const std::string& archive, const std::string& folder, const char* password) {
  return ExtractPackage(archive.c_str(), folder.c_str(), password);
}

struct ArchiveCase {
  const char* tool;
  const char* command;  // run in the source folder; writes ../archive.zip
  const char* password;
  bool hasFolderEntries;
};

TEST(RealArchives, ExtractEveryFileWithItsBytesAndTime) {
  const ArchiveCase cases[] = {
      {"Info-ZIP zip", "zip -q -r -D ../archive.zip .", nullptr, false},
      {"Info-ZIP zip, folder entries", "zip -q -r ../archive.zip .", nullptr, true},
      {"Info-ZIP zip -e", "zip -q -r -P geheim ../archive.zip .", "geheim", true},
      {"Info-ZIP zip to a pipe", "zip -q -r - . | cat > ../archive.zip", nullptr, true},
      {"Info-ZIP zip -e to a pipe", "zip -q -r -P geheim - . | cat > ../archive.zip", "geheim",
       true},
      {"7-Zip", "7z a -bd -tzip -mx=7 ../archive.zip . > /dev/null", nullptr, true},
      {"7-Zip ZipCrypto", "7z a -bd -tzip -pgeheim -mem=ZipCrypto ../archive.zip . > /dev/null",
       "geheim", true},
      {"Python zipfile",
       "python3 -c \"import zipfile, os\n"
       "with zipfile.ZipFile('../archive.zip', 'w', zipfile.ZIP_DEFLATED) as z:\n"
       "  for d, dirs, files in sorted(os.walk('.')):\n"
       "    for n in sorted(dirs + files): z.write(os.path.join(d, n)[2:])\"",
       nullptr, true},
  };
  for (const ArchiveCase& c : cases) {
    ScratchFolder scratch;
    const fs::path source = fs::path(scratch.Native()) / "source";
    for (const SourceFile& file : SourceFiles()) {
      fs::create_directories((source / file.name).parent_path());
      std::ofstream(source / file.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(file.bytes.data()),
                 static_cast<std::streamsize>(file.bytes.size()));
      fs::last_write_time(source / file.name, kFileTime);
    }
    fs::create_directories(source / "empty-folder");
    ASSERT_EQ(Shell("cd '" + source.string() + "' && " + c.command), 0) << c.tool;

    const std::string archive = scratch.Native() + "/archive.zip";
    const std::string out = scratch.Native() + "/out";
    ASSERT_EQ(Extract(archive, out, c.password), "") << c.tool;

    for (const SourceFile& file : SourceFiles()) {
      EXPECT_EQ(ReadWholeFile(out + "/" + file.name), file.bytes) << c.tool << ": " << file.name;
      std::error_code error;
      EXPECT_EQ(fs::last_write_time(out + "/" + file.name, error), kFileTime)
          << c.tool << ": " << file.name;
    }
    EXPECT_EQ(fs::is_directory(out + "/empty-folder"), c.hasFolderEntries) << c.tool;
  }
}

TEST(RealArchives, AWrongPasswordFailsTheExtraction) {
  ScratchFolder scratch;
  std::ofstream(scratch.Native() + "/secret.txt") << "secret";
  ASSERT_EQ(Shell("cd '" + scratch.Native() + "' && zip -q -P right archive.zip secret.txt"), 0);
  // About one wrong password in 256 passes the check byte; the CRC then catches it.
  const std::string why = Extract(scratch.Native() + "/archive.zip", scratch.Native() + "/out", "wrong");
  EXPECT_TRUE(why.find("wrong password") != std::string::npos ||
              why.find("the password may be wrong") != std::string::npos)
      << why;
  EXPECT_FALSE(fs::exists(scratch.Native() + "/out/secret.txt"));
}

}  // namespace
}  // namespace zendrix::test
