/*
 * One heap buffer of kCarryOver plus kChunkSize bytes lives across entries: Open reuses it, resets
 * the bit state and counters, and Close frees it. FillInput moves unread bytes to the front, reads
 * behind them and deciphers only the new bytes. The bit buffer refills from next through
 * NextCompressedByte. CopyAlignedBytes drains the bit buffer before copying stored data straight
 * from the input buffer.
 */
#include "compressed_input.h"

#include <cstdlib>
#include <cstring>

namespace zendrix {

CompressedInput::~CompressedInput() { Close(); }

bool CompressedInput::Open(ByteSource& package, std::int32_t remaining, ZipKeys* keys) {
  if (buffer_ == nullptr) {
    buffer_ = static_cast<std::uint8_t*>(std::malloc(kCarryOver + kChunkSize));
    if (buffer_ == nullptr) return false;
  }
  package_ = &package;
  keys_ = keys;
  remaining_ = remaining;
  bits = 0;
  count = 0;
  padBits = 0;
  next = end = buffer_;
  return true;
}

void CompressedInput::Close() {
  std::free(buffer_);
  buffer_ = nullptr;
  next = end = nullptr;
}

bool CompressedInput::FillInput() {
  if (remaining_ <= 0) return false;
  const auto carried = static_cast<std::int32_t>(end - next);
  // With this many unread bytes no read is needed yet, so it answers true without moving anything.
  if (carried >= kCarryOver) return true;
  std::memmove(buffer_, next, static_cast<std::size_t>(carried));
  const std::int32_t wanted = remaining_ < kChunkSize ? remaining_ : kChunkSize;
  std::int32_t got = package_->Read(buffer_ + carried, wanted);
  if (got < 0) got = 0;
  // Zeroing remaining_ makes every later FillInput false at once, so NeedBits pads instead of
  // reading again.
  if (got == 0) remaining_ = 0;  // the package ends early: treat the entry as used up
  remaining_ -= got;
  if (keys_ != nullptr) keys_->Decrypt(buffer_ + carried, got);
  next = buffer_;
  end = buffer_ + carried + got;
  return got > 0;
}

int CompressedInput::NextCompressedByte() {
  if (next == end && !FillInput()) return -1;
  return *next++;
}

std::uint32_t CompressedInput::CopyAlignedBytes(std::uint8_t* out, std::uint32_t length) {
  AlignToByte();
  std::uint32_t copied = 0;
  // Padding sits above the real bits, so a whole real byte is there only while count reaches 8 +
  // padBits. For example, count 16 with padBits 8 gives one byte.
  while (copied < length && count >= 8 + padBits) {
    out[copied++] = static_cast<std::uint8_t>(bits);
    DumpBits(8);
  }
  if (copied == length) return copied;
  // The bit buffer is empty now; what it held above its count described *next, which is
  // about to be consumed directly.
  bits = 0;
  count = 0;
  padBits = 0;
  while (copied < length) {
    if (next == end && !FillInput()) {
      next = end;
      break;
    }
    const auto available = static_cast<std::uint32_t>(end - next);
    const std::uint32_t n = length - copied < available ? length - copied : available;
    std::memcpy(out + copied, next, n);
    next += n;
    copied += n;
  }
  return copied;
}

}  // namespace zendrix
