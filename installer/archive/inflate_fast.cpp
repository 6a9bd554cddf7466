// The decoder's inner loop, on its own so that the stub, compiled for size everywhere else,
// compiles this one file for speed.
#include <bit>
#include <cstring>

#include "deflate_constants.h"
#include "inflate.h"
#include "match_copy.h"

namespace zendrix {
namespace {

BitBuffer LoadWord(const std::uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    BitBuffer word;
    std::memcpy(&word, p, sizeof word);
    return word;
  } else {
    BitBuffer word = 0;
    for (unsigned i = 0; i < sizeof word; ++i) word |= static_cast<BitBuffer>(p[i]) << (8 * i);
    return word;
  }
}

// A table slot as one word, operation in the low byte: on 32-bit targets the three fields then
// share one register instead of taking three.
std::uint32_t Packed(const HuffEntry& entry) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t word;
    std::memcpy(&word, &entry, sizeof word);
    return word;
  } else {
    return entry.operation | static_cast<std::uint32_t>(entry.bits) << 8 |
           static_cast<std::uint32_t>(entry.value) << 16;
  }
}
// 2^n - 1: one memory operand instead of the three instructions that build a mask.
constexpr std::uint32_t kLowMask[17] = {0,     1,     3,     7,     15,    31,    63,
                                        127,   255,   511,   1023,  2047,  4095,  8191,
                                        16383, 32767, 65535};

unsigned Operation(std::uint32_t slot) { return slot & 0xFF; }
unsigned Bits(std::uint32_t slot) { return (slot >> 8) & 0xFF; }
std::uint32_t Value(std::uint32_t slot) { return slot >> 16; }

}  // namespace

int Inflater::DecodeFast(const HuffEntry* literals, const HuffEntry* distances) {
  // Private copies, so that the state lives in registers for the whole loop.
  BitBuffer bits = input_.bits;
  unsigned count = input_.count;
  const std::uint8_t* next = input_.next;
  const std::uint8_t* const lastLoad = input_.end - CompressedInput::kCarryOver;
  std::uint8_t* const window = window_.bytes;
  std::uint8_t* out = window + window_.pos;
  std::uint8_t* const outEnd = window + kFastWindowEnd;
  constexpr BitBuffer literalMask = (1u << kLiteralLookupBits) - 1;
  constexpr BitBuffer distanceMask = (1u << kDistanceLookupBits) - 1;

  // Tops the buffer up to at least kBitBufferBits - 8 bits with one unaligned load; the bytes
  // only partly taken are loaded again next time, in the same place. Each step below refills at
  // most four times, 3 bytes each on 32-bit targets, which kCarryOver covers.
  const auto refill = [&]() __attribute__((always_inline)) {
    bits |= LoadWord(next) << count;
    next += (kBitBufferBits - 1 - count) >> 3;
    count |= kBitBufferBits - 8;
  };
  const auto dump = [&](unsigned n) __attribute__((always_inline)) {
    bits >>= n;
    count -= n;
  };
  const auto low = [&](unsigned n) __attribute__((always_inline)) {
    return static_cast<std::uint32_t>(bits) & kLowMask[n];
  };

  // One step decodes one symbol, or two literals in a row: a refill leaves 32 valid bits in the
  // buffer (count may claim fewer), so after a first-level code of at most 10 bits 22 remain, a
  // whole code of any length. A step may write one literal before a longest match.
  int result = kGoOn;
  while (next <= lastLoad && out < outEnd) {
    refill();
    std::uint32_t slot = Packed(literals[bits & literalMask]);
    if (Operation(slot) == kLiteral) {
      dump(Bits(slot));
      *out++ = static_cast<std::uint8_t>(Value(slot));
      slot = Packed(literals[bits & literalMask]);
      if (Operation(slot) == kLiteral) {
        dump(Bits(slot));
        *out++ = static_cast<std::uint8_t>(Value(slot));
        continue;
      }
      // The buffer holds all the bits the lookup saw, but count only vouches for some of them:
      // refill unless count covers a first-level length code and its extra bits. The sum is
      // beyond count for anything rarer, whose code may need all 15 bits.
      if constexpr (kBitBufferBits < 64) {
        if (count < kMaxCodeBits + 5) refill();
      }
    }
    if (Operation(slot) > kLargestExtra) {
      // Rare: a code longer than the first-level lookup, the end of the block, an invalid code.
      if (Operation(slot) > kLiteral && Operation(slot) != kInvalidCode) {
        dump(Bits(slot));
        slot = Packed(literals[Value(slot) + low(Operation(slot) - kLiteral)]);
      }
      if (Operation(slot) == kLiteral) {
        dump(Bits(slot));
        *out++ = static_cast<std::uint8_t>(Value(slot));
        continue;
      }
      if (Operation(slot) > kLargestExtra) {
        dump(Bits(slot));
        result = Operation(slot) == kEndOfBlock ? kDone : kInvalid;
        break;
      }
    }
    dump(Bits(slot));
    std::uint32_t length = Value(slot);
    if (Operation(slot) != 0) {  // lengths 3 to 10, the most frequent, have no extra bits
      length += low(Operation(slot));
      dump(Operation(slot));
    }

    if constexpr (kBitBufferBits < 64) {
      if (count < kMaxCodeBits) refill();
    }
    slot = Packed(distances[bits & distanceMask]);
    if (Operation(slot) > kLargestExtra) {
      // Rare: a code longer than the first-level lookup, or an invalid code.
      if (Operation(slot) != kInvalidCode) {
        dump(Bits(slot));
        slot = Packed(distances[Value(slot) + low(Operation(slot) - kLiteral)]);
      }
      if (Operation(slot) > kLargestExtra) {
        result = kInvalid;
        break;
      }
    }
    dump(Bits(slot));
    if constexpr (kBitBufferBits < 64) {
      if (count < Operation(slot)) refill();
    }
    const std::uint32_t distance = Value(slot) + low(Operation(slot));
    dump(Operation(slot));
    if (distance > static_cast<std::uint32_t>(out - window)) {
      result = kInvalid;
      break;
    }
    out = CopyWithin(out, distance, length);
  }
  input_.bits = bits;
  input_.count = count;
  input_.next = next;
  window_.pos = static_cast<std::uint32_t>(out - window);
  return result;
}

}  // namespace zendrix
