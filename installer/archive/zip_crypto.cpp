/*
 * Runs the traditional ZIP key stream: InitKeys seeds three keys and folds in the password, and
 * each deciphered or enciphered byte then advances them through UpdateKeys. One ZipKeys object
 * therefore carries its state from the 12-byte encryption header on into the entry's data.
 * CheckPassword and EncryptHeader both treat the header's last byte as the check byte that
 * PasswordCheckByte gives.
 */
#include "zip_crypto.h"

#include "crc32.h"

namespace zendrix {

void ZipKeys::InitKeys(const char* password) {
  key0_ = 0x12345678u;
  key1_ = 0x23456789u;
  key2_ = 0x34567890u;
  for (; *password != '\0'; ++password) UpdateKeys(static_cast<std::uint8_t>(*password));
}

void ZipKeys::UpdateKeys(std::uint8_t plain) {
  key0_ = CrcByte(plain, key0_);
  key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1;
  key2_ = CrcByte(static_cast<std::uint8_t>(key1_ >> 24), key2_);
}

std::uint8_t ZipKeys::DecryptByte() const {
  const std::uint32_t t = (key2_ & 0xFFFF) | 2;
  return static_cast<std::uint8_t>((t * (t ^ 1)) >> 8);
}

void ZipKeys::Decrypt(std::uint8_t* data, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    data[i] = static_cast<std::uint8_t>(data[i] ^ DecryptByte());
    // The keys advance on the deciphered byte, as Encrypt advances them on the plain one, so the
    // two stay inverse.
    UpdateKeys(data[i]);
  }
}

void ZipKeys::Encrypt(std::uint8_t* data, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint8_t plain = data[i];
    data[i] = static_cast<std::uint8_t>(plain ^ DecryptByte());
    UpdateKeys(plain);
  }
}

std::uint8_t PasswordCheckByte(const EncryptedEntryInfo& entry) {
  if ((entry.flags & 0x08) != 0) return static_cast<std::uint8_t>((entry.dateTime & 0xFFFF) >> 8);
  return static_cast<std::uint8_t>(entry.crc >> 24);
}

bool CheckPassword(std::uint8_t (&block)[2 * kEncryptionHeaderSize], const char* password,
                   const EncryptedEntryInfo& entry, ZipKeys& keys) {
  if (password[0] == '\0') return false;
  keys.InitKeys(password);
  // Deciphers a copy, so the stored header in the upper half stays intact for the next password
  // tried.
  for (int i = 0; i < kEncryptionHeaderSize; ++i) block[i] = block[kEncryptionHeaderSize + i];
  keys.Decrypt(block, kEncryptionHeaderSize);
  return block[kEncryptionHeaderSize - 1] == PasswordCheckByte(entry);
}

void EncryptHeader(std::uint8_t (&header)[kEncryptionHeaderSize], const char* password,
                   const EncryptedEntryInfo& entry, ZipKeys& keys) {
  header[kEncryptionHeaderSize - 1] = PasswordCheckByte(entry);
  keys.InitKeys(password);
  keys.Encrypt(header, kEncryptionHeaderSize);
}

}  // namespace zendrix
