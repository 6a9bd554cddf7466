#include "local_header.h"

#include "scoped.h"

namespace zendrix {
namespace {

constexpr std::int32_t kScanChunk = 32768;

bool StartsLocalHeader(std::uint32_t signature) {
  return signature == LocalHeaderSignature() || signature == kOddLocalHeaderSignature;
}

std::int32_t ReadAt(Package& package, std::uint32_t position, std::uint8_t* bytes,
                    std::int32_t count) {
  if (position > 0x7FFFFFFFu || package.Seek(static_cast<std::int32_t>(position)) < 0) return 0;
  return package.Read(bytes, count);
}

}  // namespace

HeaderRead ReadLocalHeader(Package& package, std::uint32_t position, LocalHeader& header) {
  for (;;) {
    std::uint8_t bytes[kLocalHeaderSize];
    const std::int32_t read = ReadAt(package, position, bytes, kLocalHeaderSize);
    if (read < 4) return HeaderRead::kEnd;
    const std::uint32_t signature = ReadLe32(bytes);
    if (signature == kDataDescriptorSignature && read >= static_cast<std::int32_t>(kDescriptorSize)) {
      position += kDescriptorSize;
      continue;
    }
    if (!StartsLocalHeader(signature)) return HeaderRead::kEnd;
    if (read < static_cast<std::int32_t>(kLocalHeaderSize)) return HeaderRead::kTruncated;
    header.position = position;
    DecodeLocalHeader(bytes, header);
    return HeaderRead::kEntry;
  }
}

std::uint32_t DescriptorLength(Package& package, const LocalHeader& header) {
  std::uint8_t bytes[kDescriptorSize];
  const std::int32_t read =
      ReadAt(package, header.DataStart() + header.compressedSize, bytes, kDescriptorSize);
  if (read >= 4 && ReadLe32(bytes) == kDataDescriptorSignature) return kDescriptorSize;
  const bool holdsEntry = read >= static_cast<std::int32_t>(kUnsignedDescriptorSize) &&
                          ReadLe32(bytes) == header.crc &&
                          ReadLe32(bytes + 4) == header.compressedSize &&
                          ReadLe32(bytes + 8) == header.uncompressedSize;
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
  std::int32_t read = ReadAt(package, dataStart, buffer, kScanChunk);
  while (!found && read > 0) {
    const std::int32_t available = kept + read;
    for (std::int32_t i = 0; i + static_cast<std::int32_t>(kDescriptorSize) <= available; ++i) {
      const std::uint8_t* at = buffer + i;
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
    if (!found) read = package.Read(buffer + kept, kScanChunk);
  }
  return found;
}

bool HasSizes(Package& package, LocalHeader& header) {
  return (header.flags & kDescriptorFlag) == 0 || header.compressedSize != 0 ||
         FindDataDescriptor(package, header);
}

WalkEnd WalkEntries(Package& package, std::uint32_t start, EntryVisitor& visitor) {
  LocalHeader header;
  for (std::uint32_t position = start;;) {
    const HeaderRead read = ReadLocalHeader(package, position, header);
    if (read == HeaderRead::kEnd) return WalkEnd::kEnd;
    if (read == HeaderRead::kTruncated) return WalkEnd::kTruncated;
    if (!visitor.Visit(header)) return WalkEnd::kStopped;
    const std::uint64_t dataEnd = std::uint64_t{header.DataStart()} + header.compressedSize;
    if (dataEnd > 0x7FFFFFFFu) return WalkEnd::kEnd;
    position = static_cast<std::uint32_t>(dataEnd);
    if ((header.flags & kDescriptorFlag) != 0) position += DescriptorLength(package, header);
  }
}

}  // namespace zendrix
