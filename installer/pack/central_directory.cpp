/*
 * Reads back the ZIP central directory of a package and checks it against the local headers found
 * by the installer's walk. FindEndRecord finds the end record in the file's tail.
 * ReadCentralDirectory decodes each central header with the local-header decoder into
 * ZipEntryRecords. CompareWithWalk pairs directory entries with walk entries by position and
 * reports each difference as a line of text.
 */
#include "central_directory.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "pack_error.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// The end record whose comment reaches the end of the file, the last one first.
std::optional<std::uint32_t> FindEndRecord(JoinedVolumes& volumes) {
  const std::uint32_t size = volumes.Size();
  if (size < kEndRecordSize) return std::nullopt;
  // The tail window covers an end record with the longest possible comment, 0xFFFF bytes, or the
  // whole file when it is smaller.
  const std::uint32_t window = std::min<std::uint32_t>(size, kEndRecordSize + 0xFFFF);
  std::vector<std::uint8_t> tail(window);
  if (volumes.ReadAt(size - window, tail.data(), window) != window) return std::nullopt;
  // Scans backwards from the last place a record can start. A signature counts only when its
  // comment length ends exactly at the file's end; with no comment, the record must start
  // kEndRecordSize bytes before the end.
  for (std::uint32_t i = window - kEndRecordSize + 1; i-- > 0;) {
    if (ReadLe32(tail.data() + i) != EndRecordSignature()) continue;
    if (i + kEndRecordSize + ReadLe16(tail.data() + i + kEndRecordCommentLengthField) == window) return size - window + i;
  }
  return std::nullopt;
}

std::string Field(const std::string& name, const char* field, std::uint32_t inDirectory,
                  std::uint32_t inHeader) {
  return Windows1252ToUtf8(name) + ": " + field + " " + std::to_string(inDirectory) +
         " in the central directory, " + std::to_string(inHeader) + " in the local header";
}

}  // namespace

std::optional<std::vector<ZipEntryRecord>> ReadCentralDirectory(JoinedVolumes& volumes) {
  const std::optional<std::uint32_t> end = FindEndRecord(volumes);
  if (!end) return std::nullopt;
  std::uint8_t record[kEndRecordSize];
  volumes.ReadAt(*end, record, kEndRecordSize);
  // Standard end-record fields: the total entry count at 10, the directory size at 12 and the
  // directory's offset at 16.
  const std::uint16_t count = ReadLe16(record + 10);
  const std::uint32_t directorySize = ReadLe32(record + 12);
  const std::uint32_t offset = ReadLe32(record + 16);
  // The sum is taken in 64 bits so that a huge offset cannot wrap around and pass.
  if (std::uint64_t{offset} + directorySize > *end) {
    throw PackError("the end record places the central directory beyond itself");
  }
  std::vector<ZipEntryRecord> entries;
  // Stops after as many entries as the end record claims; each header must lie wholly before the
  // end record and carry the central signature, or PackError names its place.
  for (std::uint32_t at = offset; entries.size() < count;) {
    std::uint8_t header[kCentralHeaderSize];
    if (at + kCentralHeaderSize > *end || volumes.ReadAt(at, header, kCentralHeaderSize) != kCentralHeaderSize ||
        ReadLe32(header) != kCentralHeaderSignature) {
      throw PackError("central directory entry " + std::to_string(entries.size() + 1) + " of " +
                      std::to_string(count) + " is missing or damaged");
    }
    LocalHeader fields;
    // The central header is the local header's layout shifted by two bytes, so one decoder serves
    // both.
    DecodeLocalHeader(header + 2, fields);  // past "version made by", the local header's layout
    ZipEntryRecord entry;
    entry.flags = fields.flags;
    entry.method = fields.method;
    entry.modified = {fields.dosDate, fields.dosTime};
    entry.crc = fields.crc;
    entry.compressedSize = fields.compressedSize;
    entry.size = fields.uncompressedSize;
    entry.localHeaderOffset = ReadLe32(header + kCentralLocalOffsetField);
    entry.name.resize(fields.nameLength);
    volumes.ReadAt(at + kCentralHeaderSize, reinterpret_cast<std::uint8_t*>(entry.name.data()),
                   entry.name.size());
    // Skips the name, the extra field and the comment, whose length is at offset 32 of the central
    // header.
    at += kCentralHeaderSize + fields.nameLength + fields.extraLength + ReadLe16(header + 32);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Entries are paired by index. A count mismatch is reported and the common prefix is still
// compared, and a name mismatch skips that pair's other fields.
std::vector<std::string> CompareWithWalk(const std::vector<ZipEntryRecord>& directory,
                                         const std::vector<NamedEntry>& walk) {
  std::vector<std::string> differences;
  if (directory.size() != walk.size()) {
    differences.push_back("the central directory lists " + std::to_string(directory.size()) +
                          " entries, the installer's walk finds " + std::to_string(walk.size()));
  }
  for (std::size_t i = 0; i < directory.size() && i < walk.size(); ++i) {
    const ZipEntryRecord& listed = directory[i];
    const LocalHeader& found = walk[i].header;
    if (listed.name != walk[i].name) {
      differences.push_back("entry " + std::to_string(i + 1) + " is " + Windows1252ToUtf8(listed.name) +
                            " in the central directory, " + Windows1252ToUtf8(walk[i].name) +
                            " in its local header");
      continue;
    }
    const std::pair<const char*, std::pair<std::uint32_t, std::uint32_t>> fields[] = {
        {"offset", {listed.localHeaderOffset, found.position}},
        {"flags", {listed.flags, found.flags}},
        {"method", {listed.method, found.method}},
        {"DOS date and time", {listed.DosDateAndTime(), std::uint32_t{found.dosDate} << 16 | found.dosTime}},
        {"CRC", {listed.crc, found.crc}},
        {"packed size", {listed.compressedSize, found.compressedSize}},
        {"size", {listed.size, found.uncompressedSize}},
    };
    for (const auto& [field, values] : fields) {
      if (values.first != values.second) {
        differences.push_back(Field(listed.name, field, values.first, values.second));
      }
    }
  }
  return differences;
}

}  // namespace zendrix::pack
