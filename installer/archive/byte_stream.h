// Where the decoders take their bytes from and put them to: the package file and the output
// file in the installer, memory in tools and tests.
#pragma once

#include <cstdint>

namespace zendrix {

class ByteSource {
 public:
  // Reads up to `count` bytes; answers how many were read, 0 at the end or on failure.
  virtual std::int32_t Read(std::uint8_t* buffer, std::int32_t count) = 0;

 protected:
  ~ByteSource() = default;
};

class ByteSink {
 public:
  // Answers how many of the `count` bytes were written.
  virtual std::int32_t Write(const std::uint8_t* data, std::int32_t count) = 0;

 protected:
  ~ByteSink() = default;
};

// The decoded bytes of one entry leave through here: written, checksummed, and a short write
// noted in the run's error flag.
struct EntryOutput {
  ByteSink& sink;
  std::uint32_t& runningCrc;
  bool& errorFlag;
};

// Writes one block of decoded bytes and runs the CRC over all of them.
void WriteDecoded(EntryOutput& output, const std::uint8_t* data, std::int32_t count);

}  // namespace zendrix
