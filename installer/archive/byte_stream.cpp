/*
 * A short write only raises the flag, and the CRC still covers every byte.
 */
#include "byte_stream.h"

#include "crc32.h"

namespace zendrix {

void WriteDecoded(EntryOutput& output, const std::uint8_t* data, std::int32_t count) {
  if (output.sink.Write(data, count) < count) output.errorFlag = true;
  CrcUpdate(data, count, output.runningCrc);
}

}  // namespace zendrix
