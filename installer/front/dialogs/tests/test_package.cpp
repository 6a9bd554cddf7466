/*
 * Lays out a test package as the stub's bytes, then the encoded PackageHeader, then a body. The
 * body holds the title and INF name as plain text, the note, message and licence scrambled, each
 * entry as a stored ZIP local entry, and a four-byte trailer. BuildPackage fills the header's
 * lengths and totalSize from that body, so the header is encoded only after the body is complete.
 * With a password, every entry gets an encryption header and enciphered data. The file helpers
 * throw runtime_error when they fail.
 */
#include "test_package.h"

#include <cstdio>
#include <stdexcept>

#include "crc32.h"
#include "text_scramble.h"
#include "zip_crypto.h"

namespace zendrix::testing {
namespace {

// Writes the low byte first (little-endian): 0x1234 becomes 34 12.
void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Writes the low half first, so the signature 0x04034B50 comes out as the bytes 50 4B 03 04.
void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

void PutScrambled(Bytes& out, std::string text) {
  ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  PutText(out, text);
}

constexpr std::uint16_t kDosTime = (12 << 11) | (30 << 5);            // 12:30:00
constexpr std::uint16_t kDosDate = ((2024 - 1980) << 9) | (5 << 5) | 17;  // 17 May 2024

void PutEntry(Bytes& out, const TestEntry& entry, const std::string& password) {
  // The ZIP CRC-32 starts at all ones and is inverted at the end; CrcUpdate carries the running
  // value.
  std::uint32_t crc = 0xFFFFFFFFu;
  CrcUpdate(reinterpret_cast<const std::uint8_t*>(entry.data.data()),
            static_cast<std::int32_t>(entry.data.size()), crc);
  crc ^= 0xFFFFFFFFu;
  const bool encrypted = !password.empty();
  const std::uint16_t flags = encrypted ? 1 : 0;
  const auto size = static_cast<std::uint32_t>(entry.data.size());

  Put32(out, 0x04034B50u);
  Put16(out, 20);
  Put16(out, flags);
  Put16(out, 0);  // stored
  Put16(out, kDosTime);
  Put16(out, kDosDate);
  Put32(out, crc);
  // The compressed size counts the encryption header. For example, the 17-byte kPayloadText
  // becomes 17 + kEncryptionHeaderSize.
  Put32(out, size + (encrypted ? kEncryptionHeaderSize : 0));
  Put32(out, size);
  Put16(out, static_cast<unsigned>(entry.name.size()));
  Put16(out, 0);
  PutText(out, entry.name);

  std::string data = entry.data;
  if (encrypted) {
    std::uint8_t header[kEncryptionHeaderSize] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5};
    ZipKeys keys;
    // Packs the DOS date into the high 16 bits and the time into the low 16 bits, the same values
    // written in the entry above.
    const EncryptedEntryInfo info{flags, static_cast<std::uint32_t>(kDosDate) << 16 | kDosTime,
                                  crc};
    // EncryptHeader leaves keys in the state that the data cipher continues from, so the header is
    // enciphered before the data.
    EncryptHeader(header, password.c_str(), info, keys);
    out.insert(out.end(), header, header + kEncryptionHeaderSize);
    keys.Encrypt(reinterpret_cast<std::uint8_t*>(data.data()),
                 static_cast<std::int32_t>(data.size()));
  }
  PutText(out, data);
}

}  // namespace

Bytes BuildPackage(const Bytes& stub, TestPackage package) {
  // The CRC table has to exist before PutEntry computes any checksum.
  MakeCrcTable();
  PackageHeader& header = package.header;
  // These length fields are 8 bits wide, so the title, INF name and note must each stay under 256
  // bytes.
  header.titleLength = static_cast<std::uint8_t>(package.title.size());
  header.infNameLength = static_cast<std::uint8_t>(package.infName.size());
  header.noteLength = static_cast<std::uint8_t>(package.note.size());
  header.messageLength = static_cast<std::int32_t>(package.message.size());
  header.licenceLength = static_cast<std::int32_t>(package.licence.size());

  Bytes body;
  PutText(body, package.title);
  PutText(body, package.infName);
  PutScrambled(body, package.note);
  PutScrambled(body, package.message);
  PutScrambled(body, package.licence);
  for (const TestEntry& entry : package.entries) PutEntry(body, entry, package.password);
  const std::uint8_t trailer[] = {'R', 'S', 'F', 'X'};
  body.insert(body.end(), trailer, trailer + sizeof trailer);
  // totalSize is the length of the whole output file: stub, plus encoded header, plus body.
  header.totalSize = static_cast<std::uint32_t>(stub.size() + kPackageHeaderSize + body.size());

  std::uint8_t encoded[kPackageHeaderSize];
  EncodePackageHeader(header, encoded);
  Bytes file = stub;
  file.insert(file.end(), encoded, encoded + kPackageHeaderSize);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes ReadFileBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot read " + path);
  Bytes bytes;
  std::uint8_t buffer[65536];
  std::size_t count;
  // Reads in 64 KiB chunks until fread returns 0; end of file and a read error are treated alike.
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
  std::fclose(file);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // fclose is checked too, because buffered data may fail to reach the disk only when the file is
  // closed.
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace zendrix::testing
