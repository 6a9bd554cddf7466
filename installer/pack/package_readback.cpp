#include "package_readback.h"

#include <algorithm>
#include <cstring>

#include "pack_error.h"
#include "path_text.h"
#include "text_scramble.h"
#include "volume_name.h"
#include "zip_records.h"

namespace zendrix::pack {
namespace {

bool StartsWith(const std::uint8_t* bytes, const std::uint8_t* signature) {
  return std::memcmp(bytes, signature, 4) == 0;
}

// True when a ZIP stream, an empty one's end record or the short trailer starts at `offset`,
// or, for a split package, it lies beyond the first volume.
bool ZipStreamStartsAt(JoinedVolumes& volumes, std::uint64_t offset, const PackageHeader& header) {
  if (offset >= volumes.FirstVolumeSize()) return header.multiVolume != 0;
  std::uint8_t bytes[4];
  if (volumes.ReadAt(offset, bytes, 4) != 4) return false;
  return StartsWith(bytes, kLocalHeaderSignature) || StartsWith(bytes, kEndRecordSignature) ||
         StartsWith(bytes, kPackageTrailer);
}

bool FindHeader(JoinedVolumes& volumes, PackageContents& contents) {
  const std::uint64_t size = volumes.FirstVolumeSize();
  std::vector<std::uint8_t> chunk(64 * 1024);
  // Consecutive chunks overlap by two bytes, so that a magic across their border is seen.
  for (std::uint64_t base = 0; base + kPackageHeaderSize <= size; base += chunk.size() - 2) {
    const std::size_t got = volumes.ReadAt(base, chunk.data(), chunk.size());
    for (std::size_t i = 0; i + 2 < got; ++i) {
      if (std::memcmp(chunk.data() + i, kPackageMagic, 3) != 0) continue;
      std::uint8_t bytes[kPackageHeaderSize];
      if (volumes.ReadAt(base + i, bytes, sizeof bytes) != sizeof bytes) return false;
      PackageHeader header;
      DecodePackageHeader(bytes, header);
      const std::uint64_t zipStart = base + i + ZipStreamOffset(header);
      if (ZipStreamStartsAt(volumes, zipStart, header)) {
        contents = {base + i, header, {}, static_cast<std::uint32_t>(zipStart)};
        return true;
      }
    }
    if (got < chunk.size()) break;
  }
  return false;
}

std::string ReadText(JoinedVolumes& volumes, std::uint64_t& offset, std::uint32_t length,
                     bool scrambled) {
  std::string text(length, '\0');
  if (volumes.ReadAt(offset, reinterpret_cast<std::uint8_t*>(text.data()), length) != length) {
    throw PackError("the package ends inside its texts");
  }
  if (scrambled) ScrambleText(reinterpret_cast<std::uint8_t*>(text.data()), length);
  offset += length;
  return text;
}

}  // namespace

JoinedVolumes::JoinedVolumes(const std::filesystem::path& first) { Add(first); }

void JoinedVolumes::Add(const std::filesystem::path& path) {
  auto volume = std::make_unique<Volume>();
  volume->path = path;
  volume->start = volumes_.empty() ? 0 : volumes_.back()->start + volumes_.back()->size;
  volume->stream.open(path, std::ios::binary);
  std::error_code error;
  volume->size = std::filesystem::file_size(path, error);
  if (!volume->stream || error) throw PackError("cannot open " + PathToUtf8(path));
  if (volume->start + volume->size > 0x7FFFFFFF) {
    throw PackError(PathToUtf8(path) + ": a package reaches 2 GiB, more than the installer can seek in");
  }
  volumes_.push_back(std::move(volume));
}

void JoinedVolumes::JoinVolumes(std::uint64_t totalSize) {
  std::string name = PathToUtf8(volumes_.front()->path);
  for (unsigned index = 1; Size() < totalSize; ++index) {
    if (index > 255) throw PackError("the package needs more than 255 volumes after the first");
    SetVolumeNumber(name.data(), index);
    if (!std::filesystem::exists(PathFromUtf8(name))) {
      throw PackError("volume " + name + " is missing: the package holds " +
                      std::to_string(totalSize) + " bytes, the volumes before it " +
                      std::to_string(Size()));
    }
    Add(PathFromUtf8(name));
  }
}

std::uint32_t JoinedVolumes::Size() const {
  return static_cast<std::uint32_t>(volumes_.back()->start + volumes_.back()->size);
}

std::size_t JoinedVolumes::ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) {
  std::size_t done = 0;
  for (const auto& volume : volumes_) {
    if (done == count) break;
    const std::uint64_t at = offset + done;
    if (at < volume->start || at >= volume->start + volume->size) continue;
    const std::uint64_t wanted = std::min<std::uint64_t>(count - done, volume->start + volume->size - at);
    volume->stream.clear();
    volume->stream.seekg(static_cast<std::streamoff>(at - volume->start));
    volume->stream.read(reinterpret_cast<char*>(buffer + done), static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(volume->stream.gcount());
    done += got;
    if (got < wanted) break;
  }
  return done;
}

std::int32_t JoinedVolumes::Read(std::uint8_t* buffer, std::int32_t count) {
  if (count <= 0) return 0;
  const std::size_t got = ReadAt(position_, buffer, static_cast<std::size_t>(count));
  position_ += got;
  return static_cast<std::int32_t>(got);
}

std::int32_t JoinedVolumes::Seek(std::int32_t offset) {
  if (offset < 0) return -1;
  position_ = static_cast<std::uint64_t>(offset);
  return offset;
}

PackageContents ReadPackageContents(JoinedVolumes& volumes) {
  PackageContents contents;
  if (!FindHeader(volumes, contents)) {
    throw PackError("no package found: no \"MRI\" header followed by its texts and a ZIP stream");
  }
  const PackageHeader& header = contents.header;
  std::uint64_t offset = contents.packageOffset + kPackageHeaderSize;
  contents.texts.title = ReadText(volumes, offset, header.titleLength, false);
  contents.texts.infName = ReadText(volumes, offset, header.infNameLength, false);
  contents.texts.note = ReadText(volumes, offset, header.noteLength, true);
  contents.texts.message = ReadText(volumes, offset, StoredLength(header.messageLength), true);
  contents.texts.licence = ReadText(volumes, offset, StoredLength(header.licenceLength), true);
  if (header.multiVolume != 0) volumes.JoinVolumes(header.totalSize);
  return contents;
}

std::vector<NamedEntry> WalkLocalEntries(JoinedVolumes& volumes, std::uint32_t zipStart) {
  std::vector<NamedEntry> entries;
  NamedEntry entry;
  for (std::uint32_t at = zipStart;;) {
    const HeaderRead read = ReadLocalHeader(volumes, at, entry.header);
    if (read == HeaderRead::kEnd) break;
    const std::uint32_t nameAt = entry.header.position + kLocalHeaderSize;
    entry.name.resize(entry.header.nameLength);
    if (read == HeaderRead::kTruncated ||
        volumes.ReadAt(nameAt, reinterpret_cast<std::uint8_t*>(entry.name.data()), entry.name.size()) !=
            entry.name.size()) {
      throw PackError("the package ends inside the entry header at offset " + std::to_string(at));
    }
    const std::uint64_t next = std::uint64_t{entry.header.DataStart()} + entry.header.compressedSize;
    if (next > 0x7FFFFFFF) break;  // beyond what the stub can seek to: its walk ends there too
    at = static_cast<std::uint32_t>(next);
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace zendrix::pack
