#include "zip_format.h"

namespace zendrix {
namespace {

volatile std::uint32_t localHeaderAbove = 0x04034B51u;
volatile std::uint32_t endRecordAbove = 0x06054B51u;

}  // namespace

std::uint32_t LocalHeaderSignature() { return localHeaderAbove - 1u; }
std::uint32_t EndRecordSignature() { return endRecordAbove - 1u; }

void DecodeLocalHeader(const std::uint8_t* bytes, LocalHeader& header) {
  header.flags = ReadLe16(bytes + 6);
  header.method = ReadLe16(bytes + 8);
  header.dosTime = ReadLe16(bytes + 10);
  header.dosDate = ReadLe16(bytes + 12);
  header.crc = ReadLe32(bytes + 14);
  header.compressedSize = ReadLe32(bytes + 18);
  header.uncompressedSize = ReadLe32(bytes + 22);
  header.nameLength = ReadLe16(bytes + 26);
  header.extraLength = ReadLe16(bytes + 28);
}

}  // namespace zendrix
