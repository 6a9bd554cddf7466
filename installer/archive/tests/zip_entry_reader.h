// Reads the first local entry of a ZIP file, enough to test decryption on real archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zip_crypto.h"

namespace zendrix::test {

struct ZipEntry {
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t crc = 0;
  std::string name;
  std::vector<std::uint8_t> data;  // compressed bytes, with the encryption header if any

  EncryptedEntryInfo Info() const {
    return {flags, static_cast<std::uint32_t>(date) << 16 | time, crc};
  }
};

// Throws when the bytes do not start with a local header with known sizes.
ZipEntry FirstEntry(const std::vector<std::uint8_t>& zip);

}  // namespace zendrix::test
