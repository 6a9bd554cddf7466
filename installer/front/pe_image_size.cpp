#include "pe_image_size.h"

#include "zip_format.h"

namespace zendrix {
namespace {

constexpr std::int32_t kNewHeaderPointer = 0x3C;
constexpr std::uint32_t kFileHeaderSize = 24;  // "PE\0\0" and the COFF header
constexpr std::uint32_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kPe32Directory = 96;       // the data directory in a PE32 optional header
constexpr std::uint32_t kPe32PlusDirectory = 112;  // and in a PE32+ one
constexpr std::uint32_t kSecurityEntry = 4 * 8;    // entry 4, of 8 bytes
constexpr std::uint32_t kCertificateHeaderSize = 8;
// The headers up to the end of a PE32+ optional header's security entry.
constexpr std::uint32_t kSecurityHeadersSize =
    kFileHeaderSize + kPe32PlusDirectory + kSecurityEntry + 8;

bool ReadAt(Package& file, std::uint32_t offset, std::uint8_t* bytes, std::int32_t count) {
  return file.ReadAt(offset, bytes, count) == count;
}

// Reads `count` bytes from "PE\0\0" on into `bytes`; answers their offset, or 0 for no PE image.
std::uint32_t ReadPeHeaders(Package& file, std::uint8_t* bytes, std::int32_t count) {
  if (!ReadAt(file, 0, bytes, kNewHeaderPointer + 4) || bytes[0] != 'M' || bytes[1] != 'Z') {
    return 0;
  }
  const std::uint32_t peHeader = ReadLe32(bytes + kNewHeaderPointer);
  if (!ReadAt(file, peHeader, bytes, count) || ReadLe32(bytes) != 0x4550) return 0;  // "PE\0\0"
  return peHeader;
}

}  // namespace

std::uint32_t PeImageEnd(Package& file) {
  std::uint8_t bytes[kNewHeaderPointer + 4];
  const std::uint32_t peHeader = ReadPeHeaders(file, bytes, kFileHeaderSize);
  if (peHeader == 0) return 0;
  const std::uint16_t sections = ReadLe16(bytes + 6);
  const std::uint32_t firstSection = peHeader + kFileHeaderSize + ReadLe16(bytes + 20);
  std::uint32_t end = 0;
  for (std::uint32_t i = 0; i < sections; ++i) {
    if (!ReadAt(file, firstSection + i * kSectionHeaderSize, bytes, kSectionHeaderSize)) return 0;
    const std::uint32_t sectionEnd = ReadLe32(bytes + 20) + ReadLe32(bytes + 16);
    if (sectionEnd > end) end = sectionEnd;
  }
  return end;
}

std::uint32_t CertificateTableStart(Package& file) {
  std::uint8_t bytes[kSecurityHeadersSize];
  if (ReadPeHeaders(file, bytes, kSecurityHeadersSize) == 0) return 0;
  const std::uint16_t magic = ReadLe16(bytes + kFileHeaderSize);
  if (magic != kPe32Magic && magic != kPe32PlusMagic) return 0;
  const std::uint32_t directory = magic == kPe32Magic ? kPe32Directory : kPe32PlusDirectory;
  // The entry must lie inside the optional header, and the directory must count it.
  if (ReadLe16(bytes + 20) < directory + kSecurityEntry + 8 ||
      ReadLe32(bytes + kFileHeaderSize + directory - 4) <= kSecurityEntry / 8) {
    return 0;
  }
  const std::uint8_t* entry = bytes + kFileHeaderSize + directory + kSecurityEntry;
  const std::uint32_t start = ReadLe32(entry);
  const std::uint32_t size = ReadLe32(entry + 4);
  const std::uint32_t fileSize = file.Size();
  if (start == 0 || start % 8 != 0 || size < kCertificateHeaderSize || size > fileSize ||
      start != fileSize - size) {
    return 0;
  }
  return start;
}

}  // namespace zendrix
