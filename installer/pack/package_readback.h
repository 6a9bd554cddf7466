// Reads a package back through the stub's own reader and walk: the header where the stub ends,
// the texts, the volumes seen as one file, the local headers of the ZIP stream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "local_header.h"
#include "package_header.h"
#include "package_source.h"
#include "package_texts.h"

namespace zendrix::pack {

// The volumes of a package seen as one file, without copying them.
class JoinedVolumes final : public Package {
 public:
  explicit JoinedVolumes(const std::filesystem::path& first);
  // Adds the following volumes until `totalSize` bytes are covered; throws naming a missing one.
  void JoinVolumes(std::uint64_t totalSize);
  std::uint64_t FirstVolumeSize() const { return volumes_.front()->size; }
  std::size_t Count() const { return volumes_.size(); }
  // Answers the count read, short only at the end of the last volume.
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count);

  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override;
  std::int32_t Seek(std::int32_t offset) override;
  std::uint32_t Size() const override;

 private:
  struct Volume {
    std::filesystem::path path;
    std::uint64_t start;
    std::uint64_t size;
    std::ifstream stream;
  };
  void Add(const std::filesystem::path& path);
  std::vector<std::unique_ptr<Volume>> volumes_;
  std::uint64_t position_ = 0;
};

struct PackageContents {
  std::uint64_t packageOffset = 0;  // the stub's size
  PackageHeader header;
  PackageTexts texts;  // unscrambled
  std::uint32_t zipStart = 0;
};

// Finds the package after the stub, reads the texts and joins the volumes of a split package.
// Throws PackError.
PackageContents ReadPackageContents(JoinedVolumes& volumes);

struct NamedEntry {
  LocalHeader header;
  std::string name;  // Windows-1252, as stored
  bool sized = true;  // false: the header has no sizes and no descriptor holds them (the last)
};

// The entries the stub's walk finds from `zipStart`; throws PackError for a header cut short.
std::vector<NamedEntry> WalkLocalEntries(JoinedVolumes& volumes, std::uint32_t zipStart);

}  // namespace zendrix::pack
