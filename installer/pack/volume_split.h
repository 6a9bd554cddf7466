// A package split over volumes: OUTPUT holds the stub, the header and the first bytes of the
// ZIP stream; OUTPUT with the extension .001, .002, ... holds the rest, in order.
#pragma once

#include <cstdint>
#include <filesystem>

#include "staged_file.h"

namespace zendrix::pack {

// The stub numbers volumes in one byte: the first file and up to 255 more.
inline constexpr std::uint64_t kMostVolumes = 256;

std::uint64_t VolumeCount(std::uint64_t totalSize, std::uint64_t volumeSize);

// The name of volume `index` (0: OUTPUT itself). Throws PackError unless OUTPUT's name ends in a
// three-character extension, which the stub replaces by the volume number.
std::filesystem::path VolumeName(const std::filesystem::path& output, unsigned index);

// Cuts the finished (closed) package into its volumes and gives them their final names; on
// failure no volume is left behind.
void CommitVolumes(const StagedFile& package, const std::filesystem::path& output,
                   std::uint64_t volumeSize);

}  // namespace zendrix::pack
