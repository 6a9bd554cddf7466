#include "output_window.h"

#include <cstdlib>

namespace zendrix {

OutputWindow::~OutputWindow() { Close(); }

bool OutputWindow::Open(EntryOutput& output) {
  if (bytes == nullptr) {
    bytes = static_cast<std::uint8_t*>(std::malloc(kSize));
    if (bytes == nullptr) return false;
  }
  output_ = &output;
  pos = 0;
  wrapped = false;
  return true;
}

void OutputWindow::Close() {
  std::free(bytes);
  bytes = nullptr;
}

void OutputWindow::FlushFull() {
  WriteDecoded(*output_, bytes, static_cast<std::int32_t>(kSize));
  pos = 0;
  wrapped = true;
}

void OutputWindow::FlushRest() {
  if (pos == 0) return;
  WriteDecoded(*output_, bytes, static_cast<std::int32_t>(pos));
  pos = 0;
}

void OutputWindow::CopyMatchSlowly(std::uint32_t distance, std::uint32_t length) {
  for (; length > 0; --length) {
    bytes[pos] = bytes[(pos - distance) & (kSize - 1)];
    if (++pos == kSize) FlushFull();
  }
}

}  // namespace zendrix
