#include "crc32.h"

#include <cstddef>

#include "crc32_folding.h"

namespace zendrix {
namespace {

// Slicing by eight: kTables[k][n] is the register change of byte n followed by k zero bytes, so
// eight bytes fold into the register with eight independent lookups instead of a chain of eight.
std::uint32_t gTables[8][256];
bool gFolding = false;
// Below this many bytes the setup of the folding lanes costs more than it saves.
constexpr std::size_t kFoldingThreshold = 64;

std::uint32_t LoadLittleEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

void MakeCrcTable() {
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    gTables[0][n] = c;
  }
  for (std::uint32_t n = 0; n < 256; ++n) {
    for (int k = 1; k < 8; ++k) {
      const std::uint32_t previous = gTables[k - 1][n];
      gTables[k][n] = gTables[0][previous & 0xFF] ^ (previous >> 8);
    }
  }
  gFolding = HasCrcFolding();
}

std::uint32_t CrcByte(std::uint8_t byte, std::uint32_t crc) {
  return gTables[0][(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

void CrcUpdate(const std::uint8_t* data, std::int32_t count, std::uint32_t& crc) {
  if (count <= 0) return;
  std::size_t n = static_cast<std::size_t>(count);
  std::uint32_t c = crc;
  if (gFolding && n >= kFoldingThreshold) {
    const std::size_t folded = n & ~static_cast<std::size_t>(15);
    c = FoldCrc(data, folded, c);
    data += folded;
    n -= folded;
  }
  for (; n >= 8; n -= 8, data += 8) {
    const std::uint32_t low = LoadLittleEndian32(data) ^ c;
    const std::uint32_t high = LoadLittleEndian32(data + 4);
    c = gTables[7][low & 0xFF] ^ gTables[6][(low >> 8) & 0xFF] ^ gTables[5][(low >> 16) & 0xFF] ^
        gTables[4][low >> 24] ^ gTables[3][high & 0xFF] ^ gTables[2][(high >> 8) & 0xFF] ^
        gTables[1][(high >> 16) & 0xFF] ^ gTables[0][high >> 24];
  }
  for (; n > 0; --n) c = CrcByte(*data++, c);
  crc = c;
}

}  // namespace zendrix
