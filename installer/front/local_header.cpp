/*
 * Reads ZIP local headers at given package offsets and measures the descriptor that follows an
 * entry's data. When a header leaves the sizes out, it scans the data for the descriptor.
 * WalkEntries chains these reads into the walk.
 */
#include "local_header.h"

#include "scoped.h"

namespace zendrix {
namespace {

constexpr std::int32_t kScanChunk = 32768;

bool StartsLocalHeader(std::uint32_t signature) {
  return signature == LocalHeaderSignature() || signature == kOddLocalHeaderSignature;
}

}  // namespace

HeaderRead ReadLocalHeader(Package& package, std::uint32_t position, LocalHeader& header) {
  for (;;) {
    std::uint8_t bytes[kLocalHeaderSize];
    const std::int32_t read = package.ReadAt(position, bytes, kLocalHeaderSize);
    if (read < 4) return HeaderRead::kEnd;
    const std::uint32_t signature = ReadLe32(bytes);
    // Descriptor bytes found where a header is expected are skipped, 16 at a time, until a header
    // or the end is reached.
    if (signature == kDataDescriptorSignature && read >= static_cast<std::int32_t>(kDescriptorSize)) {
      position += kDescriptorSize;
      continue;
    }
    if (!StartsLocalHeader(signature)) return HeaderRead::kEnd;
    // The four signature bytes are there but the whole header is not: the package is cut, and the
    // walk is not over.
    if (read < static_cast<std::int32_t>(kLocalHeaderSize)) return HeaderRead::kTruncated;
    header.position = position;
    DecodeLocalHeader(bytes, header);
    return HeaderRead::kEntry;
  }
}

std::uint32_t DescriptorLength(Package& package, const LocalHeader& header) {
  std::uint8_t bytes[kDescriptorSize];
  const std::int32_t read =
      package.ReadAt(header.DataStart() + header.compressedSize, bytes, kDescriptorSize);
  if (read >= 4 && ReadLe32(bytes) == kDataDescriptorSignature) return kDescriptorSize;
  const bool holdsEntry = read >= static_cast<std::int32_t>(kUnsignedDescriptorSize) &&
                          ReadLe32(bytes) == header.crc &&
                          ReadLe32(bytes + 4) == header.compressedSize &&
                          ReadLe32(bytes + 8) == header.uncompressedSize;
  // Bytes that cannot be read, or anything other than a local header, also count as a 12-byte
  // descriptor. The result is 0 only when a local header starts right after the data.
  if (holdsEntry || read < 4 || !StartsLocalHeader(ReadLe32(bytes))) return kUnsignedDescriptorSize;
  return 0;
}

bool FindDataDescriptor(Package& package, LocalHeader& header) {
  // The chunk, behind the last bytes of the previous one that could still start a descriptor.
  constexpr std::int32_t kKept = kDescriptorSize - 1;
  const ScopedBuffer scratch(kScanChunk + kKept);
  std::uint8_t* const buffer = scratch.Get();
  if (buffer == nullptr) return false;
  const std::uint32_t dataStart = header.DataStart();
  std::uint32_t bufferStart = dataStart;  // package offset of buffer[0]
  std::int32_t kept = 0;
  bool found = false;
  std::int32_t read = package.ReadAt(dataStart, buffer, kScanChunk);
  while (!found && read > 0) {
    const std::int32_t available = kept + read;
    for (std::int32_t i = 0; i + static_cast<std::int32_t>(kDescriptorSize) <= available; ++i) {
      const std::uint8_t* at = buffer + i;
      // The compressed-size field must equal the distance from the data start. A descriptor found
      // 100 bytes in must say 100, which rejects signature bytes that occur inside compressed
      // data.
      if (ReadLe32(at) == kDataDescriptorSignature &&
          ReadLe32(at + 8) == bufferStart + static_cast<std::uint32_t>(i) - dataStart) {
        header.crc = ReadLe32(at + 4);
        header.compressedSize = ReadLe32(at + 8);
        header.uncompressedSize = ReadLe32(at + 12);
        found = true;
        break;
      }
    }
    kept = available < kKept ? available : kKept;
    for (std::int32_t i = 0; i < kept; ++i) buffer[i] = buffer[available - kept + i];
    bufferStart += static_cast<std::uint32_t>(available - kept);
    // Later chunks come from the current position, so the scan relies on the first ReadAt leaving
    // that position at the chunk's end.
    if (!found) read = package.Read(buffer + kept, kScanChunk);
  }
  return found;
}

}  // namespace zendrix
