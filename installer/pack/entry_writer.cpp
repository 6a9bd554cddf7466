#include "entry_writer.h"

#include <zlib.h>

#include <fstream>
#include <vector>

#include "crc32.h"
#include "dos_time.h"
#include "pack_error.h"
#include "path_text.h"
#include "system_random.h"
#include "zip_crypto.h"

namespace zendrix::pack {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Reads a file from its start in chunks, keeping its CRC and byte count.
class InputReader {
 public:
  explicit InputReader(const InputFile& file) : file_(file), stream_(file.path, std::ios::binary) {
    if (!stream_) throw PackError("cannot open " + PathToUtf8(file.path));
  }
  // Answers the count read; 0 at the end.
  std::size_t Read(std::uint8_t* buffer, std::size_t count) {
    stream_.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    if (got < count && stream_.bad()) throw PackError("cannot read " + PathToUtf8(file_.path));
    CrcUpdate(buffer, static_cast<std::int32_t>(got), crc_);
    total_ += got;
    return got;
  }
  // Throws unless the bytes read are those counted earlier: a file that grew, shrank or changed
  // would get a header that does not match its data.
  void CheckUnchanged(std::uint32_t expectedCrc) const {
    if (total_ != file_.size || Crc() != expectedCrc) {
      throw PackError(PathToUtf8(file_.path) + " changed while it was being packed");
    }
  }
  std::uint32_t Crc() const { return crc_ ^ 0xFFFFFFFFu; }

 private:
  const InputFile& file_;
  std::ifstream stream_;
  std::uint32_t crc_ = 0xFFFFFFFFu;
  std::uint64_t total_ = 0;
};

std::uint32_t CrcOfFile(const InputFile& file) {
  InputReader reader(file);
  std::vector<std::uint8_t> buffer(kChunk);
  while (reader.Read(buffer.data(), buffer.size()) != 0) {
  }
  reader.CheckUnchanged(reader.Crc());
  return reader.Crc();
}

// The entry's data as it leaves for the package: enciphered when there are keys, counted.
class DataSink {
 public:
  DataSink(StagedFile& out, ZipKeys* keys) : out_(out), keys_(keys) {}
  void Write(std::uint8_t* data, std::size_t count) {
    if (keys_ != nullptr) keys_->Encrypt(data, static_cast<std::int32_t>(count));
    out_.Write(data, count);
    written_ += count;
  }
  std::uint64_t Written() const { return written_; }

 private:
  StagedFile& out_;
  ZipKeys* keys_;
  std::uint64_t written_ = 0;
};

struct DeflateStream {
  z_stream z{};
  explicit DeflateStream(int level) {
    // Raw Deflate (negative window bits), the largest window. Memory level 8, not 9: its smaller
    // blocks follow the changing statistics of executables better, and measured smaller overall.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw PackError("zlib could not start compressing");
    }
  }
  ~DeflateStream() { deflateEnd(&z); }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
};

// Deflates the file into `sink`. Answers false as soon as the output reaches the file's own
// size: storing is then at least as small, and the rest need not be compressed.
bool DeflateInto(const InputFile& file, int level, std::uint32_t crc, DataSink& sink) {
  InputReader reader(file);
  DeflateStream stream(level);
  std::vector<std::uint8_t> in(kChunk), out(kChunk);
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    const std::size_t got = reader.Read(in.data(), in.size());
    flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
    stream.z.next_in = in.data();
    stream.z.avail_in = static_cast<uInt>(got);
    do {
      stream.z.next_out = out.data();
      stream.z.avail_out = static_cast<uInt>(out.size());
      deflate(&stream.z, flush);  // cannot fail with a valid stream and room to write
      sink.Write(out.data(), out.size() - stream.z.avail_out);
      if (sink.Written() >= file.size) return false;
    } while (stream.z.avail_out == 0);
  }
  reader.CheckUnchanged(crc);
  return true;
}

void StoreInto(const InputFile& file, std::uint32_t crc, DataSink& sink) {
  InputReader reader(file);
  std::vector<std::uint8_t> buffer(kChunk);
  for (std::size_t got; (got = reader.Read(buffer.data(), buffer.size())) != 0;) {
    sink.Write(buffer.data(), got);
  }
  reader.CheckUnchanged(crc);
}

// Writes the header with its data, the 12-byte encryption header first when there is a password.
// Answers false when deflating was given up for storing.
bool WriteData(StagedFile& out, const InputFile& file, const CompressionSettings& settings,
               ZipEntryRecord& entry) {
  const std::vector<std::uint8_t> header = EncodeLocalHeader(entry);
  out.Write(header.data(), header.size());
  ZipKeys keys;
  ZipKeys* cipher = nullptr;
  std::uint64_t encryptionBytes = 0;
  if (!settings.password.empty()) {
    std::uint8_t encryptionHeader[kEncryptionHeaderSize];
    SystemRandomBytes(encryptionHeader, kEncryptionHeaderSize - 1);
    EncryptHeader(encryptionHeader, settings.password.c_str(),
                  {entry.flags, entry.DosDateAndTime(), entry.crc}, keys);
    out.Write(encryptionHeader, kEncryptionHeaderSize);
    cipher = &keys;
    encryptionBytes = kEncryptionHeaderSize;
  }
  DataSink sink(out, cipher);
  if (entry.method == kMethodDeflated) {
    if (!DeflateInto(file, settings.level, entry.crc, sink)) return false;
  } else {
    StoreInto(file, entry.crc, sink);
  }
  entry.compressedSize = static_cast<std::uint32_t>(sink.Written() + encryptionBytes);
  return true;
}

}  // namespace

ZipEntryRecord WriteEntry(StagedFile& out, const InputFile& file, const CompressionSettings& settings) {
  ZipEntryRecord entry;
  entry.name = file.entryName;
  entry.flags = settings.password.empty() ? 0 : kEncryptedFlag;
  entry.modified = ToDosDateTime(file.modified);
  entry.crc = CrcOfFile(file);
  entry.size = static_cast<std::uint32_t>(file.size);
  entry.localHeaderOffset = static_cast<std::uint32_t>(out.Position());
  entry.method = settings.level > 0 && file.size > 0 ? kMethodDeflated : kMethodStored;
  if (!WriteData(out, file, settings, entry)) {
    out.MoveBackTo(entry.localHeaderOffset);
    entry.method = kMethodStored;
    WriteData(out, file, settings, entry);
  }
  const std::vector<std::uint8_t> header = EncodeLocalHeader(entry);
  out.WriteAt(entry.localHeaderOffset, header.data(), header.size());
  return entry;
}

}  // namespace zendrix::pack
