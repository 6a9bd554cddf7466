// The decoder's output buffer, which also holds its 32 KiB of history. It is four times that
// size, so the history always stands in one piece just before the output position: a
// back-reference is a plain copy from lower addresses, and copies may run a few bytes past their
// end, where nothing has been written yet. Output goes to the file 32 KiB at a time; when the
// buffer is full its last 32 KiB move to the front, once for every three written.
#pragma once

#include <cstdint>

#include "byte_stream.h"

namespace zendrix {

class OutputWindow {
 public:
  static constexpr std::uint32_t kSize = 32768;  // the bytes written at a time, and the history
  static constexpr std::uint32_t kBufferSize = 4 * kSize;
  // Bytes after the buffer that a copy running past its end may touch.
  static constexpr std::uint32_t kOverrun = 8;

  OutputWindow() = default;
  OutputWindow(const OutputWindow&) = delete;
  OutputWindow& operator=(const OutputWindow&) = delete;
  ~OutputWindow();

  bool Open(EntryOutput& output);
  void Close();

  // The 32 KiB being filled ends at `chunkEnd`; once full it goes to the output file whole. The
  // fast loop writes on into the next chunks, up to the end of the buffer.
  bool Full() const { return pos >= chunkEnd; }
  std::uint32_t Room() const { return chunkEnd - pos; }
  // Writes every full chunk, oldest first.
  void FlushFull();
  // Writes what the chunk holds at the end of the entry.
  void FlushRest();

  // True when `distance` reaches no further back than the first byte of this entry.
  bool Reaches(std::uint32_t distance) const { return distance <= pos; }

  // Appends `length` bytes found `distance` back one at a time, flushing on the way; for the
  // last bytes before a flush. Needs Reaches().
  void CopyMatchSlowly(std::uint32_t distance, std::uint32_t length);

  std::uint8_t* bytes = nullptr;
  std::uint32_t pos = 0;
  std::uint32_t chunkEnd = kSize;

 private:
  EntryOutput* output_ = nullptr;
};

}  // namespace zendrix
