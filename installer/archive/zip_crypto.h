// Traditional PKWARE ZIP encryption: a key stream driven by three 32-bit keys. Needs
// MakeCrcTable to have run.
#pragma once

#include <cstdint>

namespace zendrix {

inline constexpr int kEncryptionHeaderSize = 12;

class ZipKeys {
 public:
  void InitKeys(const char* password);
  void UpdateKeys(std::uint8_t plain);
  // Next key-stream byte; does not advance the keys.
  std::uint8_t DecryptByte() const;

  void Decrypt(std::uint8_t* data, std::int32_t count);
  void Encrypt(std::uint8_t* data, std::int32_t count);

 private:
  std::uint32_t key0_ = 0;
  std::uint32_t key1_ = 0;
  std::uint32_t key2_ = 0;
};

// The fields of a local header that the password test reads.
struct EncryptedEntryInfo {
  std::uint16_t flags;     // bit 3: check byte comes from the time
  std::uint32_t dateTime;  // DOS time in the low half, DOS date in the high half
  std::uint32_t crc;
};

// Tries `password` on the encryption header held in block[12..23], deciphering it into
// block[0..11]; on success `keys` stand ready for the entry's data. An empty password fails.
bool CheckPassword(std::uint8_t (&block)[2 * kEncryptionHeaderSize], const char* password,
                   const EncryptedEntryInfo& entry, ZipKeys& keys);

// The check byte an encryption header must end with for this entry.
std::uint8_t PasswordCheckByte(const EncryptedEntryInfo& entry);

// For the package builder: enciphers `header` (11 random bytes, then the check byte is set
// here) in place and leaves `keys` ready to encipher the entry's data.
void EncryptHeader(std::uint8_t (&header)[kEncryptionHeaderSize], const char* password,
                   const EncryptedEntryInfo& entry, ZipKeys& keys);

}  // namespace zendrix
