/*
 * Walks the PE headers by fixed offsets. The pointer at 0x3C leads to the signature, the file
 * header gives the section count and the size of the optional header, and the 40-byte section
 * table entries give each section's raw data.
 */
#include "pe_sections.h"

#include <cstring>

namespace zendrix::test {
namespace {

std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, unsigned width) {
  std::uint32_t value = 0;
  for (unsigned i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

}  // namespace

std::vector<std::uint8_t> ShippedSections(const std::vector<std::uint8_t>& image) {
  std::vector<std::uint8_t> kept;
  if (image.size() < 0x40 || image[0] != 'M' || image[1] != 'Z') return kept;
  const std::size_t header = Read(image, 0x3C, 4);
  // The 24 bytes checked here are the four-byte signature plus the 20-byte file header, whose
  // fields up to header+21 are read next.
  if (header > image.size() - 24 || std::memcmp(&image[header], "PE\0\0", 4) != 0) return kept;
  const unsigned sectionCount = Read(image, header + 6, 2);
  const std::size_t table = header + 24 + Read(image, header + 20, 2);
  for (unsigned i = 0; i < sectionCount; ++i) {
    const std::size_t entry = table + 40 * std::size_t{i};
    // A table running past the end of the bytes stops the walk, and sections already copied stay.
    if (entry + 40 > image.size()) break;
    const char* const name = reinterpret_cast<const char*>(&image[entry]);
    if (std::strncmp(name, ".debug", 6) == 0 || name[0] == '/') continue;
    const std::size_t size = Read(image, entry + 16, 4);
    const std::size_t offset = Read(image, entry + 20, 4);
    // A section lying partly outside the file is skipped. The check is written so the sum cannot
    // overflow: offset 0x400 with size 0x200 in a 0x500-byte image gives 0x200 > 0x100, so it is
    // skipped.
    if (offset > image.size() || size > image.size() - offset) continue;
    kept.insert(kept.end(), image.begin() + static_cast<std::ptrdiff_t>(offset),
                image.begin() + static_cast<std::ptrdiff_t>(offset + size));
  }
  return kept;
}

}  // namespace zendrix::test
