// An encrypted entry: the first byte picks the flags, the next ones the password, the rest is
// the encryption header and the enciphered data. The password that opens it is tried first;
// whatever it deciphers to goes through the decoder.
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "memory_streams.h"
#include "unlock_entry.h"

namespace {

class OneAnswer final : public zendrix::PasswordPrompt {
 public:
  OneAnswer(const char* password, std::size_t length) : password_(password), length_(length) {}
  int AskPassword(zendrix::PasswordState& state) override {
    if (asked_++ > 0) return 2;  // cancels after the first answer
    std::memcpy(state.PasswordBuffer, password_, length_);
    state.PasswordLength = static_cast<std::int32_t>(length_);
    return zendrix::kDialogConfirmed;
  }

 private:
  const char* password_;
  std::size_t length_;
  int asked_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  zendrix::MakeCrcTable();
  const zendrix::EncryptedEntryInfo entry{data[0], 0x5A3C1234u, 0x7B000000u};
  const std::size_t passwordLength = std::min<std::size_t>(data[1] % 16, size - 2);
  const char* password = reinterpret_cast<const char*>(data + 2);
  const std::uint8_t* body = data + 2 + passwordLength;
  const std::size_t bodySize = size - 2 - passwordLength;

  zendrix::MemorySource package(body, bodySize);
  std::int32_t remaining = static_cast<std::int32_t>(bodySize);
  zendrix::PasswordState passwords;
  OneAnswer prompt(password, passwordLength);
  zendrix::ZipKeys keys;
  if (zendrix::UnlockEntry(package, entry, remaining, passwords, prompt, keys) !=
      zendrix::UnlockResult::kUnlocked) {
    return 0;
  }
  const std::size_t dataStart = bodySize - static_cast<std::size_t>(std::max(remaining, 0));
  zendrix::fuzz::Decode(body + dataStart, bodySize - dataStart, &keys);
  return 0;
}
