// Any input through the decoder: no crash, no hang, no read or write out of bounds. Where zlib
// decodes the input completely, the decoder must give the same bytes.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zendrix::fuzz::Outcome outcome = zendrix::fuzz::Decode(data, size, nullptr);

  z_stream z{};
  inflateInit2(&z, -15);
  std::vector<std::uint8_t> reference(outcome.bytes.size() + 1);
  z.next_in = const_cast<std::uint8_t*>(data);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = reference.data();
  z.avail_out = static_cast<uInt>(reference.size());
  const int result = inflate(&z, Z_FINISH);
  const bool zlibDecodedAll = result == Z_STREAM_END;
  reference.resize(z.total_out);
  inflateEnd(&z);
  if (zlibDecodedAll && (outcome.status != zendrix::InflateStatus::kOk || reference != outcome.bytes)) {
    std::abort();
  }
  return 0;
}
