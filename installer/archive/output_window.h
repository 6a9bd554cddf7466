// The decoder's 32 KiB sliding window, which is also its output buffer: every time it fills up
// it goes to the output file whole, and its bytes stay in place for back-references that reach
// behind the flush.
#pragma once

#include <cstdint>

#include "byte_stream.h"

namespace zendrix {

class OutputWindow {
 public:
  static constexpr std::uint32_t kSize = 32768;

  OutputWindow() = default;
  OutputWindow(const OutputWindow&) = delete;
  OutputWindow& operator=(const OutputWindow&) = delete;
  ~OutputWindow();

  bool Open(EntryOutput& output);
  void Close();

  // Writes the whole window once it is full and starts over at its beginning.
  void FlushFull();
  // Writes what the window holds at the end of the entry.
  void FlushRest();

  // True when `distance` reaches no further back than the first byte of this entry.
  bool Reaches(std::uint32_t distance) const { return wrapped || distance <= pos; }

  // Appends `length` bytes found `distance` back one at a time, flushing on the way; for the
  // last bytes before a flush. Needs Reaches().
  void CopyMatchSlowly(std::uint32_t distance, std::uint32_t length);

  std::uint8_t* bytes = nullptr;
  std::uint32_t pos = 0;
  bool wrapped = false;  // a flush has happened: the whole window holds history

 private:
  EntryOutput* output_ = nullptr;
};

}  // namespace zendrix
