// Writes seed inputs for the fuzz targets: zlib streams of several kinds, levels and
// strategies, and the same streams as encrypted entries.
#include <zlib.h>

#include <cstdio>
#include <string>

#include "crc32.h"
#include "deflate_test_support.h"
#include "sample_data.h"
#include "zip_crypto.h"

namespace {

// Writes the bytes to `path` in binary mode; when the file cannot be opened, no seed is written
// and nothing is reported.
void WriteFile(const std::string& path, const zendrix::test::Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zendrix;
  using namespace zendrix::test;
  // Expects exactly two folders, which must already exist because fopen does not create them:
  // plain streams go to the first and encrypted entries to the second.
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds INFLATE_DIR DECRYPT_DIR\n");
    return 2;
  }
  MakeCrcTable();
  // `n` names both seed files and shifts the sample's seed value, so the 4 kinds × 4 levels × 3
  // strategies give 48 distinct pairs.
  int n = 0;
  for (const SampleKind kind : {SampleKind::kRandom, SampleKind::kText, SampleKind::kRecords,
                                SampleKind::kLongRuns}) {
    for (const int level : {0, 1, 6, 9}) {
      for (const int strategy : {Z_DEFAULT_STRATEGY, Z_HUFFMAN_ONLY, Z_FIXED}) {
        // The sample grows with the level: level 0 makes 200 bytes, and level 9 makes 200 + 8100 =
        // 8300.
        const Bytes plain = MakeSample(kind, 200 + 900 * static_cast<std::size_t>(level), 40 + n);
        const Bytes stream = ZlibDeflate(plain, level, 15, strategy);
        WriteFile(std::string(argv[1]) + "/seed" + std::to_string(n), stream);

        // flags 0 (check byte from the CRC), password "pw", header, enciphered stream
        const EncryptedEntryInfo entry{0, 0x5A3C1234u, 0x7B000000u};
        std::uint8_t header[kEncryptionHeaderSize] = {};
        ZipKeys keys;
        EncryptHeader(header, "pw", entry, keys);
        // The layout follows what the decrypt fuzzer reads: byte 0 is the flags (0), byte 1 gives
        // the password length (2 % 16 = 2), and then the two password characters.
        Bytes encrypted{0, 2, 'p', 'w'};
        encrypted.insert(encrypted.end(), header, header + kEncryptionHeaderSize);
        Bytes body = stream;
        // Enciphers the body with the keys EncryptHeader set up for "pw", after they have already
        // enciphered the header.
        keys.Encrypt(body.data(), static_cast<std::int32_t>(body.size()));
        encrypted.insert(encrypted.end(), body.begin(), body.end());
        WriteFile(std::string(argv[2]) + "/seed" + std::to_string(n), encrypted);
        ++n;
      }
    }
  }
  return 0;
}
