#include "pe_image_size.h"

#include "zip_format.h"

namespace zendrix {
namespace {

constexpr std::int32_t kNewHeaderPointer = 0x3C;
constexpr std::uint32_t kFileHeaderSize = 24;  // "PE\0\0" and the COFF header
constexpr std::uint32_t kSectionHeaderSize = 40;

bool ReadAt(Package& file, std::uint32_t offset, std::uint8_t* bytes, std::int32_t count) {
  return file.ReadAt(offset, bytes, count) == count;
}

}  // namespace

std::uint32_t PeImageEnd(Package& file) {
  std::uint8_t bytes[kSectionHeaderSize];
  if (!ReadAt(file, 0, bytes, 2) || bytes[0] != 'M' || bytes[1] != 'Z') return 0;
  if (!ReadAt(file, kNewHeaderPointer, bytes, 4)) return 0;
  const std::uint32_t peHeader = ReadLe32(bytes);
  if (!ReadAt(file, peHeader, bytes, kFileHeaderSize) || bytes[0] != 'P' || bytes[1] != 'E' ||
      bytes[2] != 0 || bytes[3] != 0) {
    return 0;
  }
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

}  // namespace zendrix
