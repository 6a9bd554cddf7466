/*
 * Converts the fixed 23-byte package header to and from PackageHeader, each field at its fixed
 * offset, and finds where the ZIP stream begins after the texts the header announces.
 */
#include "package_header.h"

#include "zip_format.h"

namespace zendrix {

void EncodePackageHeader(const PackageHeader& header, std::uint8_t (&bytes)[kPackageHeaderSize]) {
  bytes[0] = kPackageMagic[0];
  bytes[1] = kPackageMagic[1];
  bytes[2] = kPackageMagic[2];
  bytes[3] = header.waitForUser;
  bytes[4] = header.titleLength;
  bytes[5] = header.infNameLength;
  bytes[6] = header.adminOnly;
  bytes[7] = header.noteLength;
  // A negative length is stored as its two's-complement bits, so -1 becomes FF FF FF FF and
  // decodes back to -1.
  PutLe32(bytes + 8, static_cast<std::uint32_t>(header.messageLength));
  PutLe32(bytes + 12, static_cast<std::uint32_t>(header.licenceLength));
  bytes[16] = header.hideInfoButton;
  bytes[17] = header.multiVolume;
  bytes[18] = header.useAdvpack;
  PutLe32(bytes + 19, header.totalSize);
}

bool DecodePackageHeader(const std::uint8_t (&bytes)[kPackageHeaderSize], PackageHeader& header) {
  // On a wrong magic the header is left as it was.
  if (bytes[0] != kPackageMagic[0] || bytes[1] != kPackageMagic[1] || bytes[2] != kPackageMagic[2]) {
    return false;
  }
  header.waitForUser = bytes[3];
  header.titleLength = bytes[4];
  header.infNameLength = bytes[5];
  header.adminOnly = bytes[6];
  header.noteLength = bytes[7];
  header.messageLength = static_cast<std::int32_t>(ReadLe32(bytes + 8));
  header.licenceLength = static_cast<std::int32_t>(ReadLe32(bytes + 12));
  header.hideInfoButton = bytes[16];
  header.multiVolume = bytes[17];
  header.useAdvpack = bytes[18];
  header.totalSize = ReadLe32(bytes + 19);
  return true;
}

std::uint32_t ZipStreamOffset(const PackageHeader& header) {
  // For title 24, INF name 12, note 21, message -1 and licence -7: 23 + 57 + 0 + 0 = 80.
  return static_cast<std::uint32_t>(kPackageHeaderSize) + header.titleLength + header.infNameLength +
         header.noteLength + StoredLength(header.messageLength) + StoredLength(header.licenceLength);
}

}  // namespace zendrix
