// Opening an encrypted entry: the password known so far, else up to three prompts.
#pragma once

#include <cstdint>

#include "byte_stream.h"
#include "zip_crypto.h"

namespace zendrix {

inline constexpr int kPasswordBufferSize = 80;  // 79 characters and the terminating zero
inline constexpr int kPasswordPrompts = 3;
inline constexpr int kDialogConfirmed = 1;

struct PasswordState {
  char Password[kPasswordBufferSize] = {};        // last password tried, kept across entries
  char PasswordBuffer[kPasswordBufferSize] = {};  // what the dialog received
  std::int32_t PasswordLength = 0;
};

// The password dialog. Answers kDialogConfirmed with PasswordBuffer and PasswordLength filled,
// anything else when the user cancels.
class PasswordPrompt {
 public:
  virtual int AskPassword(PasswordState& state) = 0;

 protected:
  ~PasswordPrompt() = default;
};

enum class UnlockResult {
  kUnlocked,   // `keys` stand ready for the entry's data
  kSkipped,    // no password opened the entry
  kCancelled,  // the user cancelled: the extraction run ends
};

// Reads the entry's 12-byte encryption header from `package` (counting it off `remaining`)
// and tries the known password, then asks for new ones. The dialog's buffer is zeroed after
// every use.
UnlockResult UnlockEntry(ByteSource& package, const EncryptedEntryInfo& entry,
                         std::int32_t& remaining, PasswordState& passwords,
                         PasswordPrompt& prompt, ZipKeys& keys);

}  // namespace zendrix
