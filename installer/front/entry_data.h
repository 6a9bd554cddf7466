// An entry's data decoded into a sink through the running CRC: the installer writes it to the
// entry's file, the builder's `test` counts it. Both decode what the other decodes.
#pragma once

#include <cstdint>

#include "byte_stream.h"
#include "inflate.h"
#include "zip_crypto.h"
#include "zip_format.h"

namespace zendrix {

enum class DecodeResult {
  kOk,
  kTruncated,      // a stored entry that the package ends inside
  kCorrupt,        // Deflate data that does not decode
  kUnknownMethod,  // neither stored nor deflated
};

// Copies a stored entry. False when the source ends before the entry does.
bool CopyStored(ByteSource& source, std::int32_t remaining, ZipKeys* keys, EntryOutput& output);

// Decodes `remaining` bytes from the source's position with `method`, deciphering first when
// there are keys. The CRC and short writes are left in `output`. (Inline: the stub has one caller.)
inline DecodeResult DecodeEntryData(ByteSource& source, Inflater& inflater, std::uint16_t method,
                                    std::int32_t remaining, ZipKeys* keys, EntryOutput& output) {
  if (method == kMethodStored) {
    return CopyStored(source, remaining, keys, output) ? DecodeResult::kOk : DecodeResult::kTruncated;
  }
  if (method == kMethodDeflated) {
    return inflater.Inflate(source, remaining, keys, output) == InflateStatus::kOk
               ? DecodeResult::kOk
               : DecodeResult::kCorrupt;
  }
  return DecodeResult::kUnknownMethod;
}

}  // namespace zendrix
