/*
 * Owns the window buffer and moves decoded bytes out of it: full 32 KiB chunks go to WriteDecoded
 * oldest first, and when the last chunk of the buffer is written its bytes move to the front as
 * history.
 */
#include "output_window.h"

#include <cstdlib>
#include <cstring>

namespace zendrix {

OutputWindow::~OutputWindow() { Close(); }

bool OutputWindow::Open(EntryOutput& output) {
  if (bytes == nullptr) {
    // The kOverrun extra bytes past the buffer take the bytes that a copy running past its end may
    // write.
    bytes = static_cast<std::uint8_t*>(std::malloc(kBufferSize + kOverrun));
    if (bytes == nullptr) return false;
  }
  output_ = &output;
  pos = 0;
  // An existing buffer is kept, so each new entry reuses it; pos 0 means this entry has no history
  // yet.
  chunkEnd = kSize;
  return true;
}

void OutputWindow::Close() {
  std::free(bytes);
  bytes = nullptr;
}

void OutputWindow::FlushFull() {
  while (pos >= chunkEnd) {
    WriteDecoded(*output_, bytes + chunkEnd - kSize, static_cast<std::int32_t>(kSize));
    if (chunkEnd < kBufferSize) {
      chunkEnd += kSize;
    } else {  // pos is at the end of the buffer
      std::memcpy(bytes, bytes + kBufferSize - kSize, kSize);
      pos = kSize;
      chunkEnd = 2 * kSize;
    }
  }
}

void OutputWindow::FlushRest() {
  FlushFull();
  const std::uint32_t chunkStart = chunkEnd - kSize;
  if (pos == chunkStart) return;
  WriteDecoded(*output_, bytes + chunkStart, static_cast<std::int32_t>(pos - chunkStart));
  pos = chunkStart;
}

void OutputWindow::CopyMatchSlowly(std::uint32_t distance, std::uint32_t length) {
  for (; length > 0; --length) {
    bytes[pos] = bytes[pos - distance];
    // Flushing as soon as the chunk fills keeps pos inside the buffer; after a move the last kSize
    // bytes stand before pos, so a source up to kSize back is still there.
    if (++pos == chunkEnd) FlushFull();
  }
}

}  // namespace zendrix
