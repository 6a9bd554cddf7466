// The ZIP local headers the walk goes from, one after the other; the stream may have no central
// directory, so the walk never reads one.
#pragma once

#include <cstdint>

#include "package_source.h"

namespace zendrix {

inline constexpr std::uint32_t kLocalHeaderSize = 30;
inline constexpr std::uint16_t kEncryptedFlag = 0x0001;
// The sizes and CRC follow the data in a descriptor; the header may hold zeros instead.
inline constexpr std::uint16_t kDescriptorFlag = 0x0008;
inline constexpr std::uint32_t kZip64Marker = 0xFFFFFFFFu;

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
};

enum class HeaderRead {
  kEntry,      // `header` holds the next entry
  kEnd,        // no local header here: the walk is over
  kTruncated,  // a local header signature whose header the package cuts short
};

// Reads the header at `position`, passing over data descriptors standing there.
HeaderRead ReadLocalHeader(Package& package, std::uint32_t position, LocalHeader& header);

// The length of what follows the data of an entry with kDescriptorFlag: 16 bytes for a data
// descriptor with its signature; 12 for one without, when those bytes hold the entry's CRC and
// sizes or when no local header stands there; 0 when the writer set the flag but wrote no
// descriptor, and the next local header follows the data at once.
std::uint32_t DescriptorLength(Package& package, const LocalHeader& header);

// For an entry whose header carries no sizes: finds its descriptor, the first "PK" 7 8 after the
// data start whose compressed-size field equals its own distance from the data start, and takes
// the CRC and compressed size from it. False when there is none.
bool FindDataDescriptor(Package& package, LocalHeader& header);

}  // namespace zendrix
