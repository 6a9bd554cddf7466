// Deterministic test and benchmark inputs of several kinds, made at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zendrix::test {

enum class SampleKind {
  kRandom,      // incompressible
  kText,        // words and punctuation, like prose
  kRecords,     // binary records of small integers and repeated tags, like an executable
  kLongRuns,    // a few byte values in long runs
};

std::vector<std::uint8_t> MakeSample(SampleKind kind, std::size_t size, std::uint32_t seed);
const char* SampleName(SampleKind kind);

// The contents of a file, or empty when it cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace zendrix::test
