// The ZIP records the builder writes: local headers with sizes and CRC filled in (the
// installer's walk reads nothing else), central directory headers and the end record, offsets
// counted from the start of the package file so that ZIP tools read it as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dos_time.h"
#include "zip_format.h"

namespace zendrix::pack {

struct ZipEntryRecord {
  std::string name;  // Windows-1252, "/" separators
  std::uint16_t flags = 0;
  std::uint16_t method = kMethodStored;
  DosDateTime modified{};
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;  // with the 12-byte encryption header, if any
  std::uint32_t size = 0;
  std::uint32_t localHeaderOffset = 0;

  std::uint32_t DosDateAndTime() const {
    return static_cast<std::uint32_t>(modified.date) << 16 | modified.time;
  }
};

// The local header followed by the name.
std::vector<std::uint8_t> EncodeLocalHeader(const ZipEntryRecord& entry);
// The central directory of `entries` followed by the end record; `offset` is where it starts.
std::vector<std::uint8_t> EncodeCentralDirectory(const std::vector<ZipEntryRecord>& entries,
                                                 std::uint32_t offset);

}  // namespace zendrix::pack
