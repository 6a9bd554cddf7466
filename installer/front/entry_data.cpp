#include "entry_data.h"

#include "scoped.h"
#include "zip_format.h"

namespace zendrix {
namespace {

constexpr std::int32_t kCopyChunk = 32768;

// Copies a stored entry. False when the source ends before the entry does.
bool CopyStored(ByteSource& source, std::int32_t remaining, ZipKeys* keys, EntryOutput& output) {
  const ScopedBuffer buffer(kCopyChunk);
  if (buffer.Get() == nullptr) return false;
  while (remaining > 0) {
    const std::int32_t read = source.Read(buffer.Get(), remaining < kCopyChunk ? remaining : kCopyChunk);
    if (read <= 0) break;
    remaining -= read;
    if (keys != nullptr) keys->Decrypt(buffer.Get(), read);
    WriteDecoded(output, buffer.Get(), read);
  }
  return remaining == 0;
}

}  // namespace

DecodeResult DecodeEntryData(ByteSource& source, Inflater& inflater, std::uint16_t method,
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
