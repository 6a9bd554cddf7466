/*
 * Copies a stored entry in chunks of at most kCopyChunk, deciphering each chunk before it is
 * written.
 */
#include "entry_data.h"

#include "scoped.h"

namespace zendrix {
namespace {

constexpr std::int32_t kCopyChunk = 32768;

}  // namespace

bool CopyStored(ByteSource& source, std::int32_t remaining, ZipKeys* keys, EntryOutput& output) {
  const ScopedBuffer buffer(kCopyChunk);
  if (buffer.Get() == nullptr) return false;
  while (remaining > 0) {
    const std::int32_t read = source.Read(buffer.Get(), remaining < kCopyChunk ? remaining : kCopyChunk);
    // A failed or empty read leaves bytes remaining, so the copy answers false.
    if (read <= 0) break;
    remaining -= read;
    if (keys != nullptr) keys->Decrypt(buffer.Get(), read);
    WriteDecoded(output, buffer.Get(), read);
  }
  return remaining == 0;
}

}  // namespace zendrix
