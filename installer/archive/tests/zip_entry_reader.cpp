/*
 * Parses the local file header at offset 0 of a ZIP byte vector using the format's fixed offsets.
 * It copies out the flags, method, DOS time and date, CRC, name and the entry's data bytes. Every
 * field read goes through Little, which throws instead of reading past the end.
 */
#include "zip_entry_reader.h"

#include <stdexcept>

namespace zendrix::test {
namespace {

// Reads `width` bytes as little-endian by walking from the last byte down and shifting each one
// in. For example, bytes {0x34, 0x12} give 0x1234.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
  if (at + static_cast<std::size_t>(width) > bytes.size()) throw std::runtime_error("zip too short");
  std::uint32_t value = 0;
  for (int i = width; i-- > 0;) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

ZipEntry FirstEntry(const std::vector<std::uint8_t>& zip) {
  // The four bytes at offset 0 must be the local-file-header signature.
  if (Little(zip, 0, 4) != 0x04034B50u) throw std::runtime_error("no local header");
  ZipEntry entry;
  entry.flags = static_cast<std::uint16_t>(Little(zip, 6, 2));
  entry.method = static_cast<std::uint16_t>(Little(zip, 8, 2));
  entry.time = static_cast<std::uint16_t>(Little(zip, 10, 2));
  entry.date = static_cast<std::uint16_t>(Little(zip, 12, 2));
  entry.crc = Little(zip, 14, 4);
  // The data length comes from the compressed-size field of the local header.
  const std::uint32_t size = Little(zip, 18, 4);
  const std::uint32_t nameLength = Little(zip, 26, 2);
  const std::uint32_t extraLength = Little(zip, 28, 2);
  // 30 is the fixed part of a local header. The name and the extra field follow it, and the data
  // follows them.
  const std::size_t dataStart = 30 + nameLength + extraLength;
  // Throws when the stated data would run past the end of the vector.
  if (dataStart + size > zip.size()) throw std::runtime_error("entry data cut short");
  entry.name.assign(zip.begin() + 30, zip.begin() + 30 + nameLength);
  entry.data.assign(zip.begin() + static_cast<long>(dataStart),
                    zip.begin() + static_cast<long>(dataStart + size));
  return entry;
}

}  // namespace zendrix::test
