/*
 * Builds test inputs in memory: ZIP streams of local headers, a stub, signed PE images and whole
 * packages, plus fakes for the package source, the user interface and the password dialog. For
 * each entry, ZipEntries has EntryData compress and optionally encrypt the data, then writes its
 * local header and, depending on Sizes, a data descriptor. PackageBytes puts such a stream after
 * an encoded header and its texts. MemoryPackage serves those bytes with a clamped position,
 * RecordingUi keeps every message and answers disk prompts from a queue, and ScriptedPrompt gives
 * its password answers in order.
 */
#include "test_packages.h"

#include <cstdlib>
#include <cstring>

#include "deflate_test_support.h"
#include "text_scramble.h"
#include "zip_crypto.h"

namespace zendrix::test {
namespace {

// Little-endian, as ZIP fields are; only the low 16 bits of value are written.
void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
void Append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// Returns what follows the local header: the data deflated at level 6 when method is 8, otherwise
// the data as given. With a password, it is prefixed by the encryption header and enciphered with
// keys that EncryptHeader has first set up, so the header must be made before the data is
// encrypted.
Bytes EntryData(const TestEntry& entry, std::uint32_t crc, std::uint16_t flags) {
  Bytes data = entry.method == 8 ? ZlibDeflate(entry.data, 6) : entry.data;
  if (entry.password == nullptr) return data;
  std::uint8_t header[kEncryptionHeaderSize] = {};
  ZipKeys keys;
  // The date fills the high 16 bits and the time the low 16, beside the CRC of the uncompressed
  // data.
  const EncryptedEntryInfo info{flags, static_cast<std::uint32_t>(entry.date) << 16 | entry.time,
                                crc};
  EncryptHeader(header, entry.password, info, keys);
  keys.Encrypt(data.data(), static_cast<std::int32_t>(data.size()));
  Bytes encrypted(header, header + kEncryptionHeaderSize);
  Append(encrypted, data);
  return encrypted;
}

}  // namespace

// The stream holds no central directory or end record, only one local header, name, data and
// optional descriptor per entry, in the order given.
Bytes ZipEntries(const std::vector<TestEntry>& entries) {
  using Sizes = TestEntry::Sizes;
  Bytes out;
  for (const TestEntry& entry : entries) {
    const std::uint32_t crc = ZlibCrc(entry.data);
    // Bit 0 marks encryption and bit 3 a data descriptor; bit 3 is set for every mode but
    // kInHeader, kFlagWithoutDescriptor included.
    std::uint16_t flags = entry.password != nullptr ? 1 : 0;
    if (entry.sizes != Sizes::kInHeader) flags |= 8;
    const Bytes data = EntryData(entry, crc, flags);
    // kOnlyInDescriptor and kOnlyInUnsignedDescriptor write zeros for the CRC and both sizes.
    const bool headerSizes = entry.sizes == Sizes::kInHeader ||
                             entry.sizes == Sizes::kInHeaderAndDescriptor ||
                             entry.sizes == Sizes::kFlagWithoutDescriptor;
    Put32(out, 0x04034B50);
    Put16(out, 20);
    Put16(out, flags);
    Put16(out, entry.method);
    Put16(out, entry.time);
    Put16(out, entry.date);
    Put32(out, headerSizes ? crc : 0);
    // The packed size counts any encryption header; the unpacked size is that of entry.data.
    Put32(out, headerSizes ? static_cast<std::uint32_t>(data.size()) : 0);
    Put32(out, headerSizes ? static_cast<std::uint32_t>(entry.data.size()) : 0);
    Put16(out, static_cast<std::uint32_t>(entry.name.size()));
    Put16(out, 0);
    Append(out, entry.name);
    Append(out, data);
    // Only the three descriptor modes go on; the unsigned one leaves out the signature, so its
    // descriptor is 12 bytes instead of 16.
    if (entry.sizes == Sizes::kInHeader || entry.sizes == Sizes::kFlagWithoutDescriptor) continue;
    if (entry.sizes != Sizes::kOnlyInUnsignedDescriptor) Put32(out, 0x08074B50);
    Put32(out, crc);
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Put32(out, static_cast<std::uint32_t>(entry.data.size()));
  }
  return out;
}

// The size must be at least 2 for the "MZ" to fit.
Bytes StubBytes(std::size_t size) {
  Bytes stub(size, 0xCC);
  stub[0] = 'M';
  stub[1] = 'Z';
  return stub;
}

// Offset 0x3C points at the PE signature at 0x40. The file header follows, with the section count
// at 0x46 and the optional-header size at 0x54, and the optional header begins at 0x58.
Bytes SignedImage(const Bytes& body, std::size_t padding, const PeSigning& signing) {
  Bytes bytes(512, 0);
  auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  const bool plus = signing.magic == 0x20B;
  const std::uint16_t optionalSize =
      signing.optionalHeaderSize != 0 ? signing.optionalHeaderSize : plus ? 240 : 224;
  bytes[0] = 'M';
  bytes[1] = 'Z';
  put32(0x3C, 0x40);
  bytes[0x40] = 'P';
  bytes[0x41] = 'E';
  bytes[0x46] = 1;  // one section
  bytes[0x54] = static_cast<std::uint8_t>(optionalSize);
  bytes[0x58] = static_cast<std::uint8_t>(signing.magic);
  bytes[0x59] = static_cast<std::uint8_t>(signing.magic >> 8);
  // The section table starts right after the optional header, and its raw-data pointer sits 20
  // bytes into the first entry; with the PE32 defaults that is 0x58 + 224 + 20 = 332.
  put32(0x58 + optionalSize + 20, 512);  // the section's raw data: none, at the headers' end
  // The data directories start 96 bytes into a PE32 optional header and 112 into a PE32+ one, just
  // after their entry count.
  const std::size_t directory = 0x58 + (plus ? 112 : 96);
  put32(directory - 4, signing.directoryEntries);
  bytes.insert(bytes.end(), body.begin(), body.end());
  bytes.resize(bytes.size() + padding, 0);
  // The security entry is the fifth directory (offset +32, size +36); its offset is where the
  // table starts, e.g. 512 + 100 body + 4 padding = 616.
  put32(directory + 32, static_cast<std::uint32_t>(bytes.size()));
  put32(directory + 36, 16);
  bytes.resize(bytes.size() + 16 + signing.bytesAfterTable, 0xCC);
  return bytes;
}

// Only the text lengths are overwritten. The message and licence lengths are kept from
// package.header when those texts are empty, so a test can set them by hand.
Bytes PackageBytes(const TestPackage& package) {
  PackageHeader header = package.header;
  header.titleLength = static_cast<std::uint8_t>(package.title.size());
  header.infNameLength = static_cast<std::uint8_t>(package.infName.size());
  header.noteLength = static_cast<std::uint8_t>(package.note.size());
  if (!package.message.empty()) header.messageLength = static_cast<std::int32_t>(package.message.size());
  if (!package.licence.empty()) header.licenceLength = static_cast<std::int32_t>(package.licence.size());
  std::uint8_t fixed[kPackageHeaderSize];
  EncodePackageHeader(header, fixed);
  Bytes out(fixed, fixed + kPackageHeaderSize);
  Append(out, package.title);
  Append(out, package.infName);
  // Title and INF name go out plain; only these three texts are scrambled, in this order.
  for (const std::string* text : {&package.note, &package.message, &package.licence}) {
    Bytes scrambled(text->begin(), text->end());
    ScrambleText(scrambled.data(), scrambled.size());
    Append(out, scrambled);
  }
  Append(out, package.zip);
  if (package.trailer) out.insert(out.end(), kPackageTrailer, kPackageTrailer + 4);
  return out;
}

// Copies at most count bytes from the current position; a count of zero or below copies nothing,
// and 0 is returned at the end.
std::int32_t MemoryPackage::Read(std::uint8_t* buffer, std::int32_t count) {
  const std::size_t left = bytes_.size() - pos_;
  const std::size_t n = count <= 0 ? 0 : std::min(left, static_cast<std::size_t>(count));
  if (n != 0) std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += n;
  return static_cast<std::int32_t>(n);
}

// A negative offset answers -1 and leaves the position alone; an offset past the end puts the
// position at the end but is still returned as given.
std::int32_t MemoryPackage::Seek(std::int32_t offset) {
  if (offset < 0) return -1;
  pos_ = std::min(bytes_.size(), static_cast<std::size_t>(offset));
  return offset;
}

void RecordingUi::ShowError(const char* text, const char* caption) {
  errors.push_back({text, caption});
}

bool RecordingUi::AskForDisk(const char* text, const char* caption) {
  diskPrompts.push_back({text, caption});
  if (diskAnswers.empty()) return false;
  const bool answer = diskAnswers.front();
  diskAnswers.pop_front();
  return answer;
}

// Answers 0 once every answer has been used; the copy keeps the buffer's last byte for the
// terminator.
int ScriptedPrompt::AskPassword(PasswordState& state) {
  if (asked >= static_cast<int>(answers_.size())) return 0;
  const std::string& answer = answers_[static_cast<std::size_t>(asked++)];
  std::strncpy(state.PasswordBuffer, answer.c_str(), sizeof state.PasswordBuffer - 1);
  state.PasswordLength = static_cast<std::int32_t>(answer.size());
  return kDialogConfirmed;
}

}  // namespace zendrix::test
