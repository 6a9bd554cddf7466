// Byte sources and sinks over memory, for tools, tests, benchmarks and fuzzers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "byte_stream.h"

namespace zendrix {

// Hands out the bytes of a range the caller owns, in order from the start; the range must outlive
// the source, which keeps only the pointer.
class MemorySource final : public ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override {
    // A count of zero or less reads nothing, and at the end of the range the minimum is 0, so a
    // return of 0 means the data is used up.
    const std::size_t n = count <= 0 ? 0 : std::min(size_ - pos_, static_cast<std::size_t>(count));
    if (n != 0) std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return static_cast<std::int32_t>(n);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Keeps every byte written and, separately, the count of each call, so tests can check how the
// decoder split its output into writes.
class MemorySink final : public ByteSink {
 public:
  std::int32_t Write(const std::uint8_t* data, std::int32_t count) override {
    bytes.insert(bytes.end(), data, data + count);
    writeSizes.push_back(count);
    return count;
  }

  std::vector<std::uint8_t> bytes;
  std::vector<std::int32_t> writeSizes;
};

}  // namespace zendrix
