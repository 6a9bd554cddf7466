// Traditional ZIP decryption, checked on archives made by Info-ZIP and 7-Zip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "crc32.h"
#include "deflate_test_support.h"
#include "memory_streams.h"
#include "sample_data.h"
#include "unlock_entry.h"
#include "zip_crypto.h"
#include "zip_entry_reader.h"

namespace zendrix::test {
namespace {

// ZENDRIX_FIXTURE_DIR is a macro that must be defined at build time. It names the folder holding
// the committed archives.
std::string FixturePath(const char* name) { return std::string(ZENDRIX_FIXTURE_DIR) + "/" + name; }

// The 200 lines of text that each committed fixture archive holds.
Bytes FixtureText() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + " of the zendrix fixture\n";
  return TextBytes(text);
}

// Always confirms. snprintf truncates an answer longer than the buffer, but PasswordLength keeps
// the full length.
class ScriptedPrompt final : public PasswordPrompt {
 public:
  explicit ScriptedPrompt(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  int AskPassword(PasswordState& state) override {
    const std::string answer = answers_.at(shown++);
    std::snprintf(state.PasswordBuffer, sizeof state.PasswordBuffer, "%s", answer.c_str());
    state.PasswordLength = static_cast<std::int32_t>(answer.size());
    return kDialogConfirmed;
  }
  int shown = 0;

 private:
  std::vector<std::string> answers_;
};

// Unlocks the entry with the given password and extracts its data as the installer does.
Bytes ExtractWithPassword(const ZipEntry& entry, const std::string& password) {
  // CRC-32 and the cipher's key updates depend on the CRC table, so it is built before any
  // unlocking.
  MakeCrcTable();
  MemorySource package(entry.data.data(), entry.data.size());
  std::int32_t remaining = static_cast<std::int32_t>(entry.data.size());
  PasswordState passwords;
  ScriptedPrompt prompt({password});
  ZipKeys keys;
  EXPECT_EQ(UnlockEntry(package, entry.Info(), remaining, passwords, prompt, keys),
            UnlockResult::kUnlocked);
  if (entry.method == 0) {
    // Method 0 is stored data: the bytes after the 12-byte header are decrypted directly, without
    // going through `package`.
    Bytes plain(entry.data.begin() + kEncryptionHeaderSize, entry.data.end());
    keys.Decrypt(plain.data(), static_cast<std::int32_t>(plain.size()));
    return plain;
  }
  MemorySink sink;
  // The CRC starts as all ones and is inverted at the end, as CRC-32 requires. The result is then
  // compared with the entry's stored CRC.
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  EXPECT_EQ(inflater.Inflate(package, remaining, &keys, output), InflateStatus::kOk);
  EXPECT_EQ(crc ^ 0xFFFFFFFFu, entry.crc);
  return sink.bytes;
}

TEST(ZipDecryption, CommittedArchivesOfInfoZipAnd7Zip) {
  const Bytes text = FixtureText();
  for (const char* name : {"infozip_deflated.zip", "sevenzip_deflated.zip", "sevenzip_stored.zip"}) {
    SCOPED_TRACE(name);
    const ZipEntry entry = FirstEntry(ReadWholeFile(FixturePath(name)));
    // Bit 0 of the ZIP general-purpose flags marks an encrypted entry.
    ASSERT_EQ(entry.flags & 1, 1);
    EXPECT_EQ(ExtractWithPassword(entry, "zendrix"), text);
  }
}

// Info-ZIP sets bit 3 (data descriptor) and 7-Zip does not. With bit 3 set, the header's check
// byte is the high byte of the time field; otherwise it is the high byte of the CRC.
TEST(ZipDecryption, InfoZipChecksTheTimeAnd7ZipTheCrc) {
  const ZipEntry infoZip = FirstEntry(ReadWholeFile(FixturePath("infozip_deflated.zip")));
  const ZipEntry sevenZip = FirstEntry(ReadWholeFile(FixturePath("sevenzip_deflated.zip")));
  ASSERT_NE(infoZip.flags & 8, 0);
  ASSERT_EQ(sevenZip.flags & 8, 0);
  // Both check bytes differ here, so each header only passes with the byte its flag selects.
  ASSERT_NE(infoZip.time >> 8, infoZip.crc >> 24);
  MakeCrcTable();
  for (const ZipEntry* entry : {&infoZip, &sevenZip}) {
    std::uint8_t block[2 * kEncryptionHeaderSize];
    // The header goes into the upper half of a 24-byte block, the layout UnlockEntry hands to
    // CheckPassword.
    std::copy_n(entry->data.begin(), kEncryptionHeaderSize, block + kEncryptionHeaderSize);
    ZipKeys keys;
    EXPECT_TRUE(CheckPassword(block, "zendrix", entry->Info(), keys));
    EncryptedEntryInfo flipped = entry->Info();
    // Flipping bit 3 makes the check use the other byte, which differs from the real one, so the
    // right password is refused.
    flipped.flags ^= 8;
    EXPECT_FALSE(CheckPassword(block, "zendrix", flipped, keys));
  }
}

TEST(ZipDecryption, EncryptionIsUndoneByDecryption) {
  MakeCrcTable();
  const Bytes data = ZlibDeflate(MakeSample(SampleKind::kText, 100000, 2), 6);
  // Packing date 0x5A3C above time 0x1234 gives 0x5A3C1234, the same value zipEntry.Info()
  // rebuilds from the fields set below. With flags 0 the check uses the CRC.
  const EncryptedEntryInfo entry{0, 0x5A3C1234u, ZlibCrc(MakeSample(SampleKind::kText, 100000, 2))};
  std::uint8_t header[kEncryptionHeaderSize] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
  ZipKeys writer;
  EncryptHeader(header, "builder", entry, writer);
  Bytes stored(header, header + kEncryptionHeaderSize);
  Bytes body = data;
  writer.Encrypt(body.data(), static_cast<std::int32_t>(body.size()));
  stored.insert(stored.end(), body.begin(), body.end());
  // Confirms the body really was enciphered before it is decrypted back.
  EXPECT_NE(Bytes(stored.begin() + kEncryptionHeaderSize, stored.end()), data);

  ZipEntry zipEntry;
  zipEntry.method = 8;
  zipEntry.crc = entry.crc;
  zipEntry.time = 0x1234;
  zipEntry.date = 0x5A3C;
  zipEntry.data = stored;
  EXPECT_EQ(ExtractWithPassword(zipEntry, "builder"), MakeSample(SampleKind::kText, 100000, 2));
}

#if !defined(_WIN32)
// Archives made now with the archivers of the build machine, with fresh content.
TEST(ZipDecryption, ArchivesMadeNowByZipAnd7z) {
  // Skips the test when either archiver cannot be found on the PATH.
  if (std::system("command -v zip >/dev/null && command -v 7z >/dev/null") != 0) {
    GTEST_SKIP() << "zip or 7z missing";
  }
  char folder[] = "/tmp/zendrix-zipXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  const Bytes content = MakeSample(SampleKind::kRecords, 200000, 11);
  std::FILE* file = std::fopen((dir + "/payload.bin").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);
  // Builds one Info-ZIP archive, one 7-Zip archive with Deflate and one 7-Zip archive stored with
  // -mx=0, all using ZipCrypto. The password's space and hash check quoting and how each tool
  // reads it.
  const std::string commands[] = {
      "zip -q -X -P 'Pa ss#1' infozip.zip payload.bin",
      "7z a -bd -tzip -mem=ZipCrypto -mm=Deflate -mx=9 '-pPa ss#1' sevenzip.zip payload.bin >/dev/null",
      "7z a -bd -tzip -mem=ZipCrypto -mx=0 '-pPa ss#1' sevenzip0.zip payload.bin >/dev/null"};
  for (const std::string& command : commands) {
    ASSERT_EQ(std::system(("cd " + dir + " && " + command).c_str()), 0) << command;
  }
  for (const char* name : {"infozip.zip", "sevenzip.zip", "sevenzip0.zip"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ExtractWithPassword(FirstEntry(ReadWholeFile(dir + "/" + name)), "Pa ss#1"), content);
  }
  // Removes the temporary folder and the archives.
  std::system(("rm -rf " + dir).c_str());
}
#endif

}  // namespace
}  // namespace zendrix::test
