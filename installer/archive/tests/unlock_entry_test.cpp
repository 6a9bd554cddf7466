// The password dialog flow of encrypted entries, with a scripted dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "crc32.h"
#include "memory_streams.h"
#include "unlock_entry.h"

namespace zendrix {
namespace {

// UnlockEntry treats any answer other than kDialogConfirmed as a cancel.
constexpr int kCancel = 2;

struct Answer {
  int result;
  std::string text;
};

// Hands out the scripted answers in order. at() throws when the dialog is opened more times than
// scripted, which fails the test.
class ScriptedDialog final : public PasswordPrompt {
 public:
  explicit ScriptedDialog(std::vector<Answer> answers) : answers_(std::move(answers)) {}
  int AskPassword(PasswordState& state) override {
    // UnlockEntry must have zeroed the buffer after the previous answer.
    EXPECT_EQ(std::count(state.PasswordBuffer, state.PasswordBuffer + kPasswordBufferSize, 0),
              kPasswordBufferSize)
        << "the buffer must be empty when the dialog opens";
    const Answer& answer = answers_.at(static_cast<std::size_t>(shown++));
    // Copies the terminating zero too, so each answer must fit in kPasswordBufferSize bytes.
    std::memcpy(state.PasswordBuffer, answer.text.c_str(), answer.text.size() + 1);
    state.PasswordLength = static_cast<std::int32_t>(answer.text.size());
    return answer.result;
  }
  int shown = 0;

 private:
  std::vector<Answer> answers_;
};

// Flags are 0, so the data-descriptor bit is clear and the password check uses the high byte of
// the CRC field.
constexpr EncryptedEntryInfo kEntry{0, 0x4E215A10u, 0xC0FFEE11u};

// An encryption header for `password`, followed by `size` enciphered zero bytes.
std::vector<std::uint8_t> EncryptedEntry(const char* password, const EncryptedEntryInfo& entry,
                                         std::size_t size = 16) {
  MakeCrcTable();
  std::uint8_t header[kEncryptionHeaderSize] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 42};
  ZipKeys keys;
  EncryptHeader(header, password, entry, keys);
  std::vector<std::uint8_t> bytes(header, header + kEncryptionHeaderSize);
  std::vector<std::uint8_t> body(size, 0);
  // The keys continue from the header straight into the body, as a real entry's data does.
  keys.Encrypt(body.data(), static_cast<std::int32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

UnlockResult Unlock(const std::vector<std::uint8_t>& bytes, PasswordState& passwords,
                    ScriptedDialog& dialog, const EncryptedEntryInfo& entry = kEntry) {
  MemorySource package(bytes.data(), bytes.size());
  std::int32_t remaining = static_cast<std::int32_t>(bytes.size());
  ZipKeys keys;
  const UnlockResult result = UnlockEntry(package, entry, remaining, passwords, dialog, keys);
  // The header's 12 bytes are counted off whatever the result.
  EXPECT_EQ(remaining, static_cast<std::int32_t>(bytes.size()) - kEncryptionHeaderSize);
  // The body was all zero bytes, so decrypting the next byte gives 0 only if the keys were left
  // just past the header.
  if (result == UnlockResult::kUnlocked) {
    std::uint8_t first = 0;
    EXPECT_EQ(package.Read(&first, 1), 1);
    keys.Decrypt(&first, 1);
    EXPECT_EQ(first, 0) << "the keys carry on from the header into the data";
  }
  // The dialog buffer must be zero on every return path, including cancel and skip.
  EXPECT_EQ(std::count(passwords.PasswordBuffer, passwords.PasswordBuffer + kPasswordBufferSize, 0),
            kPasswordBufferSize);
  return result;
}

// The first entry asks once and stores "right". The second and third entries open with the stored
// password, so the dialog is not shown again.
TEST(UnlockEntry, OnePasswordTypedOnceOpensEveryEntry) {
  PasswordState passwords;
  ScriptedDialog dialog({{kDialogConfirmed, "right"}});
  for (int entry = 0; entry < 3; ++entry) {
    EXPECT_EQ(Unlock(EncryptedEntry("right", kEntry), passwords, dialog), UnlockResult::kUnlocked);
  }
  EXPECT_EQ(dialog.shown, 1);
  EXPECT_STREQ(passwords.Password, "right");
}

// After three wrong answers the stored password is "three". The next entry fails the check with
// it, prompts again, and opens with the fourth answer.
TEST(UnlockEntry, ThreeWrongPasswordsSkipTheEntryAndTheNextOneAsksAgain) {
  PasswordState passwords;
  ScriptedDialog dialog({{kDialogConfirmed, "one"},
                         {kDialogConfirmed, "two"},
                         {kDialogConfirmed, "three"},
                         {kDialogConfirmed, "right"}});
  EXPECT_EQ(Unlock(EncryptedEntry("right", kEntry), passwords, dialog), UnlockResult::kSkipped);
  EXPECT_EQ(dialog.shown, 3);
  EXPECT_EQ(Unlock(EncryptedEntry("right", kEntry), passwords, dialog), UnlockResult::kUnlocked);
  EXPECT_EQ(dialog.shown, 4);
}

// The stale stored password fails without using up a prompt. Then "wrong" and "right" take two
// prompts.
TEST(UnlockEntry, WrongAnswerThenRightOneOpens) {
  PasswordState passwords;
  std::strcpy(passwords.Password, "stale");
  ScriptedDialog dialog({{kDialogConfirmed, "wrong"}, {kDialogConfirmed, "right"}});
  EXPECT_EQ(Unlock(EncryptedEntry("right", kEntry), passwords, dialog), UnlockResult::kUnlocked);
  EXPECT_EQ(dialog.shown, 2);
}

// Cancelling on the second prompt ends at once, with no third prompt.
TEST(UnlockEntry, CancelEndsTheRunAtOnce) {
  PasswordState passwords;
  ScriptedDialog dialog({{kDialogConfirmed, "wrong"}, {kCancel, "typed then cancelled"}});
  EXPECT_EQ(Unlock(EncryptedEntry("right", kEntry), passwords, dialog), UnlockResult::kCancelled);
  EXPECT_EQ(dialog.shown, 2);
}

TEST(UnlockEntry, EmptyPasswordNeverOpensAnEntry) {
  // With an empty key stream input the check byte would still match one time in 256; find a
  // header where it does, to show the empty password is refused before any deciphering.
  MakeCrcTable();
  EncryptedEntryInfo entry = kEntry;
  ZipKeys emptyKeys;
  emptyKeys.InitKeys("");
  std::vector<std::uint8_t> bytes = EncryptedEntry("other", entry);
  std::uint8_t plain[kEncryptionHeaderSize];
  std::copy_n(bytes.begin(), kEncryptionHeaderSize, plain);
  emptyKeys.Decrypt(plain, kEncryptionHeaderSize);
  // Setting the top byte of crc to the header's last byte, as decrypted with empty-password keys,
  // makes the check byte alone accept the empty password for this flag-0 entry.
  entry.crc = static_cast<std::uint32_t>(plain[kEncryptionHeaderSize - 1]) << 24;

  PasswordState passwords;
  ScriptedDialog dialog({{kDialogConfirmed, ""}, {kDialogConfirmed, ""}, {kDialogConfirmed, ""}});
  EXPECT_EQ(Unlock(bytes, passwords, dialog, entry), UnlockResult::kSkipped);
  // The initial stored password is also empty, so all four checks must refuse it for three prompts
  // to be shown.
  EXPECT_EQ(dialog.shown, 3);
}

// The buffer holds "rightXYZ" but the length says 5, so only "right" is taken and it opens the
// entry.
TEST(UnlockEntry, TypedLengthDecidesThePassword) {
  PasswordState passwords;
  class Truncating final : public PasswordPrompt {
   public:
    int AskPassword(PasswordState& state) override {
      std::strcpy(state.PasswordBuffer, "rightXYZ");
      state.PasswordLength = 5;
      return kDialogConfirmed;
    }
  } dialog;
  const std::vector<std::uint8_t> bytes = EncryptedEntry("right", kEntry);
  MemorySource source(bytes.data(), bytes.size());
  std::int32_t remaining = static_cast<std::int32_t>(bytes.size());
  ZipKeys keys;
  EXPECT_EQ(UnlockEntry(source, kEntry, remaining, passwords, dialog, keys), UnlockResult::kUnlocked);
  EXPECT_STREQ(passwords.Password, "right");
}

}  // namespace
}  // namespace zendrix
