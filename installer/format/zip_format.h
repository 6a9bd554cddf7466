// The ZIP records a package's stream is made of, as the builder writes them and the installer
// reads them: sizes, field layouts, signatures and flags, and little-endian access to them.
//
// The stub's own bytes must never hold a local-header or end-record signature, or the tail check
// and the walk could find the stub itself; so those two signatures are formed at run time from a
// neighbouring value kept in a volatile, which the compiler cannot fold back into a constant.
#pragma once

#include <cstdint>

namespace zendrix {

inline std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void PutLe16(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}
inline void PutLe32(std::uint8_t* p, std::uint32_t value) {
  PutLe16(p, value);
  PutLe16(p + 2, value >> 16);
}

std::uint32_t LocalHeaderSignature();  // "PK" 3 4
std::uint32_t EndRecordSignature();    // "PK" 5 6
inline constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50u;  // "PK" 1 2
inline constexpr std::uint32_t kDataDescriptorSignature = 0x08074B50u;  // "PK" 7 8
// Some writers start a local header with 00 00 00 50; it is taken as one.
inline constexpr std::uint32_t kOddLocalHeaderSignature = 0x50000000u;

inline constexpr std::uint16_t kMethodStored = 0;
inline constexpr std::uint16_t kMethodDeflated = 8;
inline constexpr std::uint16_t kEncryptedFlag = 0x0001;
// The sizes and CRC follow the data in a descriptor; the header may hold zeros instead.
inline constexpr std::uint16_t kDescriptorFlag = 0x0008;
inline constexpr std::uint32_t kZip64Marker = 0xFFFFFFFFu;

// Local header, 30 bytes, then the name and the extra field:
//   0 signature  4 version needed  6 flags  8 method  10 DOS time  12 DOS date  14 CRC-32
//   18 compressed size  22 size  26 name length  28 extra field length
// A central directory header, 46 bytes, holds the same fields from "version needed" on, two
// bytes later (after "version made by"), then comment length, disk, attributes and, at 42, the
// offset of the local header; then name, extra field and comment.
inline constexpr std::uint32_t kLocalHeaderSize = 30;
inline constexpr std::uint32_t kCentralHeaderSize = 46;
inline constexpr std::uint32_t kCentralLocalOffsetField = 42;
// End record, 22 bytes: 0 signature  4 this disk  6 directory disk  8 entries on this disk
//   10 entries  12 directory size  16 directory offset  20 comment length; then the comment.
inline constexpr std::uint32_t kEndRecordSize = 22;
inline constexpr std::uint32_t kEndRecordCommentLengthField = 20;
// Data descriptor: the signature (which some writers leave out), CRC-32, compressed size, size.
inline constexpr std::uint32_t kDescriptorSize = 16;
inline constexpr std::uint32_t kUnsignedDescriptorSize = 12;

struct LocalHeader {
  std::uint32_t position = 0;  // of the header in the package
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t dosTime = 0;
  std::uint16_t dosDate = 0;
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t nameLength = 0;
  std::uint16_t extraLength = 0;

  std::uint32_t DataStart() const { return position + kLocalHeaderSize + nameLength + extraLength; }
  std::uint32_t DosDateAndTime() const {
    return static_cast<std::uint32_t>(dosDate) << 16 | dosTime;
  }
};

// The fields of a local header from "flags" on; `bytes` starts at the signature (a central
// directory header: two bytes after its signature).
inline void DecodeLocalHeader(const std::uint8_t* bytes, LocalHeader& header) {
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
