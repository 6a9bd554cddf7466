// Shared by the fuzz targets: one entry decoded from memory into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "crc32.h"
#include "inflate.h"
#include "memory_streams.h"

namespace zendrix::fuzz {

struct Outcome {
  InflateStatus status;
  std::vector<std::uint8_t> bytes;
};

inline Outcome Decode(const std::uint8_t* data, std::size_t size, ZipKeys* keys) {
  MakeCrcTable();
  MemorySource source(data, size);
  MemorySink sink;
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  const InflateStatus status = inflater.Inflate(source, static_cast<std::int32_t>(size), keys, output);
  return {status, std::move(sink.bytes)};
}

}  // namespace zendrix::fuzz
