/*
 * Reads a built package back the way the installer stub would. JoinedVolumes presents one or more
 * volume files as a single byte range, each volume starting where the one before it ends.
 * ReadPackageContents locates the package after the PE image, reads its header and texts, works
 * out where the ZIP stream begins and, for a split package, opens the further volumes until the
 * declared total size is reached. WalkLocalEntries then walks the local entry headers across that
 * joined range, stopping where the stub's own walk would stop.
 */
#include "package_readback.h"

#include <algorithm>
#include <cstring>

#include "installer_state.h"
#include "pack_error.h"
#include "package_reader.h"
#include "path_text.h"
#include "pe_image_size.h"
#include "volume_name.h"

namespace zendrix::pack {

JoinedVolumes::JoinedVolumes(const std::filesystem::path& first) { Add(first); }

void JoinedVolumes::Add(const std::filesystem::path& path) {
  auto volume = std::make_unique<Volume>();
  volume->path = path;
  // For volumes of 1000 and 500 bytes, the second starts at 1000 and a third would start at 1500.
  volume->start = volumes_.empty() ? 0 : volumes_.back()->start + volumes_.back()->size;
  volume->stream.open(path, std::ios::binary);
  std::error_code error;
  volume->size = std::filesystem::file_size(path, error);
  if (!volume->stream || error) throw PackError("cannot open " + PathToUtf8(path));
  // The joined range must stay within the stub's signed 32-bit seek range; this also keeps Size's
  // 32-bit result exact.
  if (volume->start + volume->size > 0x7FFFFFFF) {
    throw PackError(PathToUtf8(path) + ": a package reaches 2 GiB, more than the installer can seek in");
  }
  volumes_.push_back(std::move(volume));
}

void JoinedVolumes::JoinVolumes(std::uint64_t totalSize) {
  std::string name = PathToUtf8(volumes_.front()->path);
  // Volumes are added by number from 1 until the joined size reaches totalSize. SetVolumeNumber
  // rewrites the number in name in place each time. No volume is added when the first already
  // holds totalSize bytes.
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

// Reads across volumes in order, taking from each the part that overlaps the current offset. For
// volumes [0,1000) and [1000,1500), offset 990 and count 20 read 10 bytes from the first at 990
// and 10 from the second at 0. Returns less than count at the end of the range or after a short
// read.
std::size_t JoinedVolumes::ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) {
  std::size_t done = 0;
  for (const auto& volume : volumes_) {
    if (done == count) break;
    const std::uint64_t at = offset + done;
    if (at < volume->start || at >= volume->start + volume->size) continue;
    const std::uint64_t wanted = std::min<std::uint64_t>(count - done, volume->start + volume->size - at);
    // A read that reached the end of the file leaves the stream failed, and seekg would then fail
    // too.
    volume->stream.clear();
    volume->stream.seekg(static_cast<std::streamoff>(at - volume->start));
    volume->stream.read(reinterpret_cast<char*>(buffer + done), static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(volume->stream.gcount());
    done += got;
    if (got < wanted) break;
  }
  return done;
}

// Read and Seek give the package reader a current position on top of ReadAt. A count of zero or
// less reads nothing.
std::int32_t JoinedVolumes::Read(std::uint8_t* buffer, std::int32_t count) {
  if (count <= 0) return 0;
  const std::size_t got = ReadAt(position_, buffer, static_cast<std::size_t>(count));
  position_ += got;
  return static_cast<std::int32_t>(got);
}

std::int32_t JoinedVolumes::Seek(std::int32_t offset) {
  // A negative offset is refused with -1. A position beyond the end is accepted, and reads from
  // there return 0.
  if (offset < 0) return -1;
  position_ = static_cast<std::uint64_t>(offset);
  return offset;
}

PackageContents ReadPackageContents(JoinedVolumes& volumes) {
  PackageContents contents;
  // The package header sits where the stub's PE image ends.
  contents.packageOffset = PeImageEnd(volumes);
  const auto offset = static_cast<std::uint32_t>(contents.packageOffset);
  PackageHeader& header = contents.header;
  switch (ReadPackageHeader(volumes, offset, header)) {
    case PackageHeaderRead::kNone: throw PackError("no package found: no \"MRI\" header where the stub ends");
    case PackageHeaderRead::kCut: throw PackError("the package ends inside its header");
    case PackageHeaderRead::kRead: break;
  }
  InstallerState state;
  if (!ReadPackageTexts(volumes, offset, header, state)) {
    throw PackError("the package ends inside its texts");
  }
  contents.texts.title.assign(state.Title, header.titleLength);
  contents.texts.infName.assign(state.InfName, header.infNameLength);
  contents.texts.note.assign(state.LicenceNote, header.noteLength);
  // The message and the licence are copied only when present, and their lengths go through
  // StoredLength, unlike the title, INF name and note.
  if (header.messageLength > 0) {
    contents.texts.message.assign(state.Message, StoredLength(header.messageLength));
  }
  if (header.licenceLength > 0) {
    contents.texts.licence.assign(state.LicenceText, StoredLength(header.licenceLength));
  }
  contents.zipStart = offset + ZipStreamOffset(header);
  // The header's totalSize tells how far to join, so the volumes are joined only after the header
  // has been read.
  if (header.multiVolume != 0) volumes.JoinVolumes(header.totalSize);
  return contents;
}

// The collect callback answers whether the walk goes on past the entry it was given.
std::vector<NamedEntry> WalkLocalEntries(JoinedVolumes& volumes, std::uint32_t zipStart) {
  std::vector<NamedEntry> entries;
  const auto collect = [&](LocalHeader& header) {
    NamedEntry entry;
    entry.name.resize(header.nameLength);
    if (volumes.ReadAt(header.position + kLocalHeaderSize,
                       reinterpret_cast<std::uint8_t*>(entry.name.data()),
                       entry.name.size()) != entry.name.size()) {
      throw PackError("the package ends inside the entry header at offset " +
                      std::to_string(header.position));
    }
    // Without its sizes the stub cannot know where the entry ends, and stops there.
    entry.sized = HasSizes(volumes, header);
    // Beyond what the stub can seek to: its walk ends there too.
    if (std::uint64_t{header.DataStart()} + header.compressedSize > 0x7FFFFFFF) return false;
    entry.header = header;
    entries.push_back(std::move(entry));
    // An entry without sizes is still listed, but the walk stops after it.
    return entries.back().sized;
  };
  // A header cut short fails the command, while the stops decided by collect end the list quietly.
  if (WalkEntries(volumes, zipStart, collect) == WalkEnd::kTruncated) {
    throw PackError("the package ends inside an entry header");
  }
  return entries;
}

}  // namespace zendrix::pack
