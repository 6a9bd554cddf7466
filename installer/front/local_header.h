// The walk over a package's ZIP stream: its local headers one after the other, the stream may
// have no central directory, so the walk never reads one. The installer's extraction and the
// builder's `list` and `test` all go through it, so they find the same entries.
#pragma once

#include <cstdint>

#include "package_source.h"
#include "zip_format.h"

namespace zendrix {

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

// True when `header` holds the entry's sizes, taken from its descriptor when the writer left
// them out of the header (kDescriptorFlag and no compressed size); false when there is none.
inline bool HasSizes(Package& package, LocalHeader& header) {
  return (header.flags & kDescriptorFlag) == 0 || header.compressedSize != 0 ||
         FindDataDescriptor(package, header);
}

enum class WalkEnd {
  kEnd,        // no further local header
  kTruncated,  // a local header signature whose header the package cuts short
  kStopped,    // the visitor ended the walk
};

// Calls visit(LocalHeader&) for every entry from `start`, stepping over each entry's data and
// descriptor; a visit that answers false ends the walk, and must for an entry whose data ends
// beyond what the installer can seek to. The visitor may read and move in the package, and may
// fill in the sizes (HasSizes); the walk goes on after them. (A template, so that the stub's one
// walk costs no call through a table.)
template <typename Visit>
WalkEnd WalkEntries(Package& package, std::uint32_t start, Visit visit) {
  LocalHeader header;
  for (std::uint32_t position = start;;) {
    const HeaderRead read = ReadLocalHeader(package, position, header);
    if (read == HeaderRead::kEnd) return WalkEnd::kEnd;
    if (read == HeaderRead::kTruncated) return WalkEnd::kTruncated;
    if (!visit(header)) return WalkEnd::kStopped;
    position = header.DataStart() + header.compressedSize;
    if ((header.flags & kDescriptorFlag) != 0) position += DescriptorLength(package, header);
  }
}

}  // namespace zendrix
