// The compressed side of the decoder: 32 KiB reads from the package, deciphered as they arrive,
// and a bit buffer filled from them least significant bit first.
#pragma once

#include <cstdint>

#include "byte_stream.h"
#include "zip_crypto.h"

namespace zendrix {

// The widest register the target handles in one piece: on 64-bit targets one refill covers a
// whole length/distance pair.
using BitBuffer = std::uintptr_t;
inline constexpr unsigned kBitBufferBits = sizeof(BitBuffer) * 8;

inline BitBuffer LowBits(BitBuffer bits, unsigned n) {
  return bits & ((static_cast<BitBuffer>(1) << n) - 1);
}

class CompressedInput {
 public:
  static constexpr std::int32_t kChunkSize = 32768;
  // Fewer unread bytes than this at the end of one chunk move in front of the next one, so
  // that the decoder can go on loading whole registers: one step of its fast loop takes up to
  // four loads on 32-bit targets, each advancing at most three bytes.
  static constexpr std::int32_t kCarryOver = 16;

  CompressedInput() = default;
  CompressedInput(const CompressedInput&) = delete;
  CompressedInput& operator=(const CompressedInput&) = delete;
  ~CompressedInput();

  // Starts an entry of `remaining` compressed bytes, deciphered with `keys` unless null.
  bool Open(ByteSource& package, std::int32_t remaining, ZipKeys* keys);
  void Close();

  // Keeps the unread bytes and reads the next chunk behind them; false when no byte came.
  bool FillInput();
  // The next byte of the buffer, refilled when empty; -1 when the entry's bytes are used up.
  int NextCompressedByte();

  // Makes at least n bits available (n at most kBitBufferBits - 8). Past the end of the entry
  // the buffer is padded with zero bits, which Overrun() reports once any of them is used.
  void NeedBits(unsigned n) {
    while (count < n) {
      const int byte = NextCompressedByte();
      if (byte < 0) {
        padBits += 8;
      } else {
        bits |= static_cast<BitBuffer>(byte) << count;
      }
      count += 8;
    }
  }
  void DumpBits(unsigned n) {
    bits >>= n;
    count -= n;
  }
  unsigned TakeBits(unsigned n) {
    NeedBits(n);
    const auto value = static_cast<unsigned>(LowBits(bits, n));
    DumpBits(n);
    return value;
  }
  bool Overrun() const { return count < padBits; }

  // True when a whole symbol can be read with register loads that stay inside the data read.
  bool HasFastMargin() const { return end - next >= kCarryOver; }

  // Drops bits up to the next byte boundary, then moves up to `length` bytes to `out`, first
  // from the bit buffer, then straight from the input buffer. Answers the count moved, short
  // only when the entry's bytes run out.
  std::uint32_t CopyAlignedBytes(std::uint8_t* out, std::uint32_t length);
  void AlignToByte() { DumpBits(count % 8); }

  // Bit buffer: `count` valid bits, least significant first. Bits above them are zero or
  // already hold the low bits of *next, which the next refill sets again in the same place.
  BitBuffer bits = 0;
  unsigned count = 0;
  unsigned padBits = 0;
  const std::uint8_t* next = nullptr;
  const std::uint8_t* end = nullptr;

 private:
  std::uint8_t* buffer_ = nullptr;
  ByteSource* package_ = nullptr;
  ZipKeys* keys_ = nullptr;
  std::int32_t remaining_ = 0;
};

}  // namespace zendrix
