// SHA-256 (FIPS 180-4), so that `create` can name the digest of every file it writes: the
// release notes and the signing step quote it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zendrix::pack {

class Sha256 {
 public:
  Sha256();
  void Update(const void* data, std::size_t size);
  // The digest as 64 lowercase hex digits, as sha256sum prints it; the object is spent after.
  std::string HexDigest();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t blockUsed_ = 0;
  std::uint64_t length_ = 0;  // bytes
};

// The digest of a whole file; throws PackError when it cannot be read.
std::string FileSha256(const std::filesystem::path& path);

}  // namespace zendrix::pack
