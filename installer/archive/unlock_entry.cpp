/*
 * Unlocks one encrypted ZIP entry. It reads the 12-byte encryption header from the package, then
 * tries the password remembered in PasswordState. If that fails it asks the prompt up to
 * kPasswordPrompts times, checking each typed password on the same header copy. A password that
 * opens the entry stays in Password for the next entries, and `keys` are left ready to decrypt the
 * entry's data.
 */
#include "unlock_entry.h"

#include <cstring>

#include "path_routines.h"

namespace zendrix {

UnlockResult UnlockEntry(ByteSource& package, const EncryptedEntryInfo& entry,
                         std::int32_t& remaining, PasswordState& passwords,
                         PasswordPrompt& prompt, ZipKeys& keys) {
  // Counted before the read, so `remaining` drops by 12 whatever the outcome.
  remaining -= kEncryptionHeaderSize;
  // Bytes 12..23 keep the header as read, so every password is tried on the same input.
  std::uint8_t block[2 * kEncryptionHeaderSize] = {};
  package.Read(block, kEncryptionHeaderSize);
  std::memcpy(block + kEncryptionHeaderSize, block, kEncryptionHeaderSize);

  // The remembered password is tried first, so an entry it opens causes no prompt.
  bool ok = CheckPassword(block, passwords.Password, entry, keys);
  for (int attempt = 0; !ok && attempt < kPasswordPrompts; ++attempt) {
    const int answer = prompt.AskPassword(passwords);
    if (answer != kDialogConfirmed) {
      std::memset(passwords.PasswordBuffer, 0, sizeof passwords.PasswordBuffer);
      return UnlockResult::kCancelled;
    }
    std::int32_t length = passwords.PasswordLength;
    if (length < 0) length = 0;
    // Clamps the length to 0..79. For example, 200 becomes 79 and -3 becomes 0, so the copy below
    // stays within Password.
    if (length >= kPasswordBufferSize) length = kPasswordBufferSize - 1;
    // BufferToString stops at `length` or at the first zero, whichever comes first, so a length
    // longer than the typed text cannot bring in stale bytes.
    const PathText typed = BufferToString(passwords.PasswordBuffer, static_cast<std::size_t>(length));
    // The copy includes the terminating zero, so Password holds exactly the typed text.
    std::memcpy(passwords.Password, typed.text, static_cast<std::size_t>(length) + 1);
    ok = CheckPassword(block, passwords.Password, entry, keys);
    // Zeroed after each check, so no typed password stays in the dialog buffer.
    std::memset(passwords.PasswordBuffer, 0, sizeof passwords.PasswordBuffer);
  }
  return ok ? UnlockResult::kUnlocked : UnlockResult::kSkipped;
}

}  // namespace zendrix
