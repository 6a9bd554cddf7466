#pragma once

// The package a builder appends to the installer stub: a fixed 23-byte header, the texts it
// announces, then the ZIP stream. Shared by the stub and the builder, so both agree byte for byte.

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
