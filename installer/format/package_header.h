// The package a builder appends to the installer stub: a fixed 23-byte header, the texts it
// announces, then the ZIP stream. Shared by the stub and the builder, so both agree byte for byte.
// The header, integers little-endian:
//   offset 0, 3 bytes   magic           "MRI"
//   offset 3, 1 byte    waitForUser     0: unattended run
//   offset 4, 1 byte    titleLength     the title follows the header, stored plain
//   offset 5, 1 byte    infNameLength   the INF file's name follows the title, stored plain
//   offset 6, 1 byte    adminOnly       1: only an administrator may install
//   offset 7, 1 byte    noteLength      the licence note follows the INF name, scrambled
//   offset 8, 4 bytes   messageLength   signed; the message follows the note, scrambled
//   offset 12, 4 bytes  licenceLength   signed; the licence follows the message, scrambled
//   offset 16, 1 byte   hideInfoButton
//   offset 17, 1 byte   multiVolume     1: split over SETUP.001, SETUP.002, ...
//   offset 18, 1 byte   useAdvpack      1: the advanced INF entry point
//   offset 19, 4 bytes  totalSize       the stub and every volume joined
// The ZIP stream follows the licence; a single-file package ends in "RSFX" or a ZIP end record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zendrix {

inline constexpr std::uint8_t kPackageMagic[3] = {'M', 'R', 'I'};
inline constexpr std::size_t kPackageHeaderSize = 23;
// A single-file package ends in "RSFX"; readers compare only the first three bytes.
inline constexpr std::uint8_t kPackageTrailer[4] = {'R', 'S', 'F', 'X'};

struct PackageHeader {
  std::uint8_t waitForUser = 1;  // 0: unattended run
  std::uint8_t titleLength = 0;
  std::uint8_t infNameLength = 0;
  std::uint8_t adminOnly = 0;
  std::uint8_t noteLength = 0;
  std::int32_t messageLength = 0;  // below 1: no message stored
  std::int32_t licenceLength = 0;  // below 1: no licence stored
  std::uint8_t hideInfoButton = 0;
  std::uint8_t multiVolume = 0;
  std::uint8_t useAdvpack = 0;
  std::uint32_t totalSize = 0;  // the stub and every volume joined
};

void EncodePackageHeader(const PackageHeader& header, std::uint8_t (&bytes)[kPackageHeaderSize]);
// False when the magic is not "MRI".
bool DecodePackageHeader(const std::uint8_t (&bytes)[kPackageHeaderSize], PackageHeader& header);

// Bytes a stored text really occupies: a length below 1 stores nothing.
inline std::uint32_t StoredLength(std::int32_t length) {
  return length > 0 ? static_cast<std::uint32_t>(length) : 0;
}

// Offset of the ZIP stream from the package start. A negative text length counts as no text, so a
// header that says "none" can never move the stream back into the texts.
std::uint32_t ZipStreamOffset(const PackageHeader& header);

}  // namespace zendrix
