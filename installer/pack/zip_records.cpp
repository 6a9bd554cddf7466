#include "zip_records.h"

namespace zendrix::pack {
namespace {

constexpr std::uint16_t kVersionStored = 10;    // 1.0: stored entries only
constexpr std::uint16_t kVersionDeflated = 20;  // 2.0: Deflate and traditional encryption

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.resize(out.size() + 2);
  PutLe16(out.data() + out.size() - 2, value);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.resize(out.size() + 4);
  PutLe32(out.data() + out.size() - 4, value);
}

std::uint16_t VersionNeeded(const ZipEntryRecord& entry) {
  const bool plainStored = entry.method == kMethodStored && (entry.flags & kEncryptedFlag) == 0;
  return plainStored ? kVersionStored : kVersionDeflated;
}

// The fields local and central headers share, from "version needed" to the name length.
void PutCommonFields(std::vector<std::uint8_t>& out, const ZipEntryRecord& entry) {
  Put16(out, VersionNeeded(entry));
  Put16(out, entry.flags);
  Put16(out, entry.method);
  Put16(out, entry.modified.time);
  Put16(out, entry.modified.date);
  Put32(out, entry.crc);
  Put32(out, entry.compressedSize);
  Put32(out, entry.size);
  Put16(out, static_cast<std::uint32_t>(entry.name.size()));
}

}  // namespace

std::vector<std::uint8_t> EncodeLocalHeader(const ZipEntryRecord& entry) {
  std::vector<std::uint8_t> out;
  Put32(out, LocalHeaderSignature());
  PutCommonFields(out, entry);
  Put16(out, 0);  // no extra field
  out.insert(out.end(), entry.name.begin(), entry.name.end());
  return out;
}

std::vector<std::uint8_t> EncodeCentralDirectory(const std::vector<ZipEntryRecord>& entries,
                                                 std::uint32_t offset) {
  std::vector<std::uint8_t> out;
  for (const ZipEntryRecord& entry : entries) {
    Put32(out, kCentralHeaderSignature);
    Put16(out, kVersionDeflated);  // made by: version 2.0 on MS-DOS, whose attributes these are
    PutCommonFields(out, entry);
    Put16(out, 0);  // extra field
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk number
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    Put32(out, entry.localHeaderOffset);
    out.insert(out.end(), entry.name.begin(), entry.name.end());
  }
  const auto directorySize = static_cast<std::uint32_t>(out.size());
  Put32(out, EndRecordSignature());
  Put16(out, 0);  // this disk
  Put16(out, 0);  // disk of the central directory
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put32(out, directorySize);
  Put32(out, offset);
  Put16(out, 0);  // comment length
  return out;
}

}  // namespace zendrix::pack
