/*
 * Produces deterministic sample bytes from an mt19937 seeded with the caller's seed, so the same
 * kind, size and seed always give the same vector. SampleName gives each kind a short label for
 * test output. ReadWholeFile reads a file in 64 KiB chunks.
 */
#include "sample_data.h"

#include <cstdio>
#include <random>

namespace zendrix::test {

std::vector<std::uint8_t> MakeSample(SampleKind kind, std::size_t size, std::uint32_t seed) {
  static const char* const kWords[] = {
      "the",   "installer", "archive", "window", "folder", "entry",  "password", "of",
      "and",   "file",      "to",      "a",      "extract", "data",  "is",       "with",
      "block", "code",      "length",  "for",    "which",  "system", "copy",     "in"};
  std::mt19937 random(seed);
  std::vector<std::uint8_t> out;
  // Each pass of the loop appends a whole word, record or run, so the output can overshoot `size`.
  // The resize after the loop trims the excess.
  out.reserve(size + 64);
  while (out.size() < size) {
    switch (kind) {
      case SampleKind::kRandom:
        out.push_back(static_cast<std::uint8_t>(random()));
        break;
      case SampleKind::kText: {
        const std::string word = kWords[random() % std::size(kWords)];
        out.insert(out.end(), word.begin(), word.end());
        // r is in 0..15: 0 gives a newline, 1 a comma, 2 a full stop, and the other 13 values a
        // space.
        const unsigned r = random() % 16;
        out.push_back(static_cast<std::uint8_t>(r == 0 ? '\n' : r == 1 ? ',' : r == 2 ? '.' : ' '));
        break;
      }
      case SampleKind::kRecords: {
        // value is below 4096, so the high byte stored at index 3 is at most 15. Only the first 1
        // to 8 bytes of the record are appended.
        const std::uint32_t value = random() % 4096;
        const std::uint8_t record[8] = {0x8B, static_cast<std::uint8_t>(0x40 + random() % 8),
                                        static_cast<std::uint8_t>(value),
                                        static_cast<std::uint8_t>(value >> 8), 0, 0,
                                        static_cast<std::uint8_t>(random() % 3), 0xE8};
        out.insert(out.end(), record, record + (random() % 8) + 1);
        break;
      }
      case SampleKind::kLongRuns:
        // A run is 1 to 600 copies of a byte from 0 to 3.
        out.insert(out.end(), 1 + random() % 600, static_cast<std::uint8_t>(random() % 4));
        break;
    }
  }
  // Gives exactly `size` bytes. A size of 0 returns an empty vector because the loop never runs.
  out.resize(size);
  return out;
}

const char* SampleName(SampleKind kind) {
  switch (kind) {
    case SampleKind::kRandom: return "random";
    case SampleKind::kText: return "text";
    case SampleKind::kRecords: return "records";
    case SampleKind::kLongRuns: return "runs";
  }
  // Only reached for a value outside the listed enumerators.
  return "?";
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened gives the same empty result as an empty file.
  if (file == nullptr) return bytes;
  std::uint8_t chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  return bytes;
}

}  // namespace zendrix::test
