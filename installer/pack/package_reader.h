// Reads a package back as the stub does: the header after the stub, the texts, the volumes
// joined, and the walk over the local headers of the ZIP stream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "byte_stream.h"
#include "package_header.h"
#include "package_texts.h"
#include "zip_records.h"

namespace zendrix::pack {

// The volumes of a package seen as one file, without copying them.
class PackageVolumes {
 public:
  explicit PackageVolumes(const std::filesystem::path& first);
  // Adds the following volumes until `totalSize` bytes are covered; throws naming a missing one.
  void JoinVolumes(std::uint64_t totalSize);
  std::uint64_t Size() const;
  std::uint64_t FirstVolumeSize() const;
  std::size_t Count() const { return volumes_.size(); }
  // Answers the count read, short only at the end of the last volume.
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count);

 private:
  struct Volume {
    std::filesystem::path path;
    std::uint64_t start;
    std::uint64_t size;
    std::ifstream stream;
  };
  void Add(const std::filesystem::path& path);
  std::vector<std::unique_ptr<Volume>> volumes_;
};

// The bytes from `offset` on, one read after the other, as the decoders take them.
class VolumeSource final : public ByteSource {
 public:
  VolumeSource(PackageVolumes& volumes, std::uint64_t offset) : volumes_(volumes), offset_(offset) {}
  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override;

 private:
  PackageVolumes& volumes_;
  std::uint64_t offset_;
};

struct PackageContents {
  std::uint64_t packageOffset = 0;  // the stub's size
  PackageHeader header;
  PackageTexts texts;  // unscrambled
  std::uint64_t zipStart = 0;
};

// Finds the package after the stub (the first "MRI" whose ZIP stream starts where its header
// says), reads the texts and joins the volumes of a split package. Throws PackError.
PackageContents ReadPackageContents(PackageVolumes& volumes);

struct LocalEntry {
  ZipEntryRecord record;
  std::uint64_t dataOffset = 0;
};

// The entries the stub's walk would find: local headers one after the other from `zipStart`,
// data descriptors skipped, ending at the first other block.
std::vector<LocalEntry> WalkLocalEntries(PackageVolumes& volumes, std::uint64_t zipStart);

}  // namespace zendrix::pack
