#include "inflate.h"

#include <bit>
#include <cstring>

#include "deflate_constants.h"
#include "match_copy.h"

namespace zendrix {
namespace {

constexpr unsigned kFixedLiteralBits = 7;
constexpr unsigned kFixedDistanceBits = 5;
constexpr unsigned kDynamicLiteralBits = 9;
constexpr unsigned kDynamicDistanceBits = 6;
constexpr unsigned kCodeLengthBits = 7;
constexpr unsigned kLargestExtra = 13;  // operations above it are no length or distance
constexpr int kGoOn = -1;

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

// A table slot as one register, loaded with one read: operation in bits 0-7, code bits in
// bits 8-15, value in bits 16-31. Fields in registers spare the 32-bit build three spills.
// This and the fast loop's helpers are always inlined: the stub is compiled for size, and a
// call per refill would cost it a third of its decoding speed.
using PackedEntry = std::uint32_t;

[[gnu::always_inline]] inline PackedEntry LoadEntry(const HuffEntry* table, BitBuffer index) {
  const HuffEntry& slot = table[index];
  return slot.operation | static_cast<PackedEntry>(slot.bits) << 8 |
         static_cast<PackedEntry>(slot.value) << 16;
}
unsigned Operation(PackedEntry entry) { return entry & 0xFF; }
unsigned CodeBits(PackedEntry entry) { return (entry >> 8) & 0xFF; }
unsigned Value(PackedEntry entry) { return entry >> 16; }

// 2^n - 1 for the widths of extra bits and sub-table indexes: one AND with a table entry
// instead of building the mask.
constexpr std::uint32_t kLowMask[17] = {0,     1,     3,     7,     15,    31,   63,
                                        127,   255,   511,   1023,  2047,  4095, 8191,
                                        16383, 32767, 65535};

}  // namespace

Inflater::~Inflater() { ReleaseTables(); }

void Inflater::ReleaseTables() {
  FreeHuffmanTables(fixedLiterals_);
  FreeHuffmanTables(fixedDistances_);
  FreeHuffmanTables(literals_);
  FreeHuffmanTables(distances_);
  FreeHuffmanTables(codeLengths_);
  haveFixedTables_ = false;
}

InflateStatus Inflater::Inflate(ByteSource& package, std::int32_t compressedSize, ZipKeys* keys,
                                EntryOutput& output) {
  Result result = kNoMemory;
  if (input_.Open(package, compressedSize, keys) && window_.Open(output)) {
    bool last = false;
    do {
      result = InflateBlock(last);
    } while (result == kDone && !last);
    window_.FlushRest();
  }
  input_.Close();
  window_.Close();
  ReleaseTables();
  switch (result) {
    case kDone: return InflateStatus::kOk;
    case kInvalid: return InflateStatus::kInvalidData;
    case kNoMemory: break;
  }
  return InflateStatus::kOutOfMemory;
}

Inflater::Result Inflater::InflateBlock(bool& last) {
  const unsigned header = input_.TakeBits(3);
  if (input_.Overrun()) return kInvalid;
  last = (header & 1) != 0;
  switch (header >> 1) {
    case 0: return InflateStored();
    case 1: return InflateFixed();
    case 2: return InflateDynamic();
    default: return kInvalid;
  }
}

Inflater::Result Inflater::InflateStored() {
  input_.AlignToByte();
  std::uint32_t length = input_.TakeBits(16);
  const unsigned complement = input_.TakeBits(16);
  if (input_.Overrun() || (length ^ 0xFFFF) != complement) return kInvalid;
  while (length > 0) {
    const std::uint32_t room = OutputWindow::kSize - window_.pos;
    const std::uint32_t wanted = length < room ? length : room;
    const std::uint32_t got = input_.CopyAlignedBytes(window_.bytes + window_.pos, wanted);
    window_.pos += got;
    length -= got;
    if (window_.pos == OutputWindow::kSize) window_.FlushFull();
    if (got < wanted) return kInvalid;
  }
  return kDone;
}

Inflater::Result Inflater::InflateFixed() {
  if (!haveFixedTables_) {
    std::uint8_t lengths[kMaxLiteralCodes];
    std::memset(lengths, 8, 144);
    std::memset(lengths + 144, 9, 256 - 144);
    std::memset(lengths + 256, 7, 280 - 256);
    std::memset(lengths + 280, 8, kMaxLiteralCodes - 280);
    unsigned literalBits = kFixedLiteralBits;
    if (BuildHuffmanTable(lengths, kMaxLiteralCodes, kFirstLengthSymbol, kLengthBase, kLengthExtra,
                          fixedLiterals_, literalBits) == kHuffmanOutOfMemory) {
      return kNoMemory;
    }
    // 30 codes of five bits leave two unused: the fixed distance code is incomplete.
    std::memset(lengths, 5, 30);
    unsigned distanceBits = kFixedDistanceBits;
    if (BuildHuffmanTable(lengths, 30, 0, kDistanceBase, kDistanceExtra, fixedDistances_,
                          distanceBits) == kHuffmanOutOfMemory) {
      return kNoMemory;
    }
    haveFixedTables_ = true;
  }
  return InflateCodes(fixedLiterals_, fixedDistances_, kFixedLiteralBits, kFixedDistanceBits);
}

Inflater::Result Inflater::InflateDynamic() {
  const unsigned literalCount = kFirstLengthSymbol + input_.TakeBits(5);
  const unsigned distanceCount = 1 + input_.TakeBits(5);
  const unsigned codeLengthCount = 4 + input_.TakeBits(4);

  std::uint8_t codeLengthLengths[kCodeLengthCodes] = {};
  for (unsigned i = 0; i < codeLengthCount; ++i) {
    codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(input_.TakeBits(3));
  }
  unsigned codeLengthBits = kCodeLengthBits;
  const HuffmanBuildResult codeLengthResult =
      BuildHuffmanTable(codeLengthLengths, kCodeLengthCodes, kCodeLengthCodes, nullptr, nullptr,
                        codeLengths_, codeLengthBits);
  if (codeLengthResult == kHuffmanOutOfMemory) return kNoMemory;
  if (codeLengthResult != kHuffmanComplete || input_.Overrun()) return kInvalid;

  std::uint8_t lengths[kMaxLiteralCodes + kMaxDistanceCodes];
  const Result lengthsResult = ReadCodeLengths(lengths, literalCount + distanceCount, codeLengthBits);
  if (lengthsResult != kDone) return lengthsResult;

  unsigned literalBits = kDynamicLiteralBits;
  const HuffmanBuildResult literalResult =
      BuildHuffmanTable(lengths, literalCount, kFirstLengthSymbol, kLengthBase, kLengthExtra,
                        literals_, literalBits);
  if (literalResult == kHuffmanOutOfMemory) return kNoMemory;
  if (literalResult != kHuffmanComplete) return kInvalid;
  // Unlike the literal/length code, an incomplete distance code is accepted.
  unsigned distanceBits = kDynamicDistanceBits;
  const HuffmanBuildResult distanceResult =
      BuildHuffmanTable(lengths + literalCount, distanceCount, 0, kDistanceBase, kDistanceExtra,
                        distances_, distanceBits);
  if (distanceResult == kHuffmanOutOfMemory) return kNoMemory;
  if (distanceResult == kHuffmanOverSubscribed) return kInvalid;
  return InflateCodes(literals_, distances_, literalBits, distanceBits);
}

Inflater::Result Inflater::ReadCodeLengths(std::uint8_t* lengths, unsigned count,
                                           unsigned codeLengthBits) {
  unsigned previous = 0;  // symbol 16 at the very start repeats a length of 0
  unsigned i = 0;
  while (i < count) {
    const HuffEntry entry = DecodeSymbol(codeLengths_.entries, codeLengthBits);
    if (entry.operation != kLiteral) return kInvalid;
    const unsigned symbol = entry.value;
    if (symbol < 16) {
      previous = symbol;
      lengths[i++] = static_cast<std::uint8_t>(symbol);
    } else {
      unsigned repeat = 0;
      if (symbol == 16) {
        repeat = 3 + input_.TakeBits(2);
      } else {
        previous = 0;
        repeat = symbol == 17 ? 3 + input_.TakeBits(3) : 11 + input_.TakeBits(7);
      }
      if (repeat > count - i) return kInvalid;
      std::memset(lengths + i, static_cast<int>(previous), repeat);
      i += repeat;
    }
    if (input_.Overrun()) return kInvalid;
  }
  return kDone;
}

HuffEntry Inflater::DecodeSymbol(const HuffEntry* table, unsigned lookupBits) {
  input_.NeedBits(kMaxCodeBits);
  HuffEntry entry = table[LowBits(input_.bits, lookupBits)];
  if (entry.operation > kLiteral && entry.operation != kInvalidCode) {
    input_.DumpBits(entry.bits);
    entry = table[entry.value + LowBits(input_.bits, entry.operation - kLiteral)];
  }
  input_.DumpBits(entry.bits);
  return entry;
}

Inflater::Result Inflater::InflateCodes(const HuffmanTable& literals,
                                        const HuffmanTable& distances, unsigned literalBits,
                                        unsigned distanceBits) {
  for (;;) {
    if (window_.pos == OutputWindow::kSize) window_.FlushFull();  // the fast loop filled it
    if (!input_.HasFastMargin()) input_.FillInput();
    int result;
    if (input_.HasFastMargin() && window_.pos <= OutputWindow::kSize - kMaxMatch) {
      result = DecodeFast(literals.entries, distances.entries, literalBits, distanceBits);
    } else {
      result = DecodeOneSymbol(literals.entries, distances.entries, literalBits, distanceBits);
    }
    if (result != kGoOn) return static_cast<Result>(result);
  }
}

int Inflater::DecodeOneSymbol(const HuffEntry* literals, const HuffEntry* distances,
                              unsigned literalBits, unsigned distanceBits) {
  const HuffEntry symbol = DecodeSymbol(literals, literalBits);
  if (input_.Overrun()) return kInvalid;
  if (symbol.operation == kLiteral) {
    window_.bytes[window_.pos] = static_cast<std::uint8_t>(symbol.value);
    if (++window_.pos == OutputWindow::kSize) window_.FlushFull();
    return kGoOn;
  }
  if (symbol.operation == kEndOfBlock) return kDone;
  if (symbol.operation > kLargestExtra) return kInvalid;
  const std::uint32_t length = symbol.value + input_.TakeBits(symbol.operation);
  const HuffEntry code = DecodeSymbol(distances, distanceBits);
  if (code.operation > kLargestExtra) return kInvalid;
  const std::uint32_t distance = code.value + input_.TakeBits(code.operation);
  if (input_.Overrun() || !window_.Reaches(distance)) return kInvalid;
  window_.CopyMatchSlowly(distance, length);
  return kGoOn;
}

int Inflater::DecodeFast(const HuffEntry* literals, const HuffEntry* distances,
                         unsigned literalBits, unsigned distanceBits) {
  // Private copies, so that the state lives in registers for the whole loop.
  BitBuffer bits = input_.bits;
  unsigned count = input_.count;
  const std::uint8_t* next = input_.next;
  const std::uint8_t* const lastLoad = input_.end - CompressedInput::kCarryOver;
  std::uint8_t* const window = window_.bytes;
  std::uint8_t* out = window + window_.pos;
  std::uint8_t* const lastMatchStart = window + (OutputWindow::kSize - kMaxMatch);
  // Distances reach back over pos bytes of this window and, once it has been flushed, over
  // the whole previous window; no distance is longer than a window.
  const std::uint32_t historyBeforeWindow = window_.wrapped ? OutputWindow::kSize : 0;
  const BitBuffer literalMask = (static_cast<BitBuffer>(1) << literalBits) - 1;
  const BitBuffer distanceMask = (static_cast<BitBuffer>(1) << distanceBits) - 1;

  // Tops the buffer up to at least kBitBufferBits - 8 bits with one unaligned load; the bytes
  // only partly taken are loaded again next time, in the same place.
  const auto refill = [&]() __attribute__((always_inline)) {
    bits |= LoadWord(next) << count;
    next += (kBitBufferBits - 1 - count) >> 3;
    count |= kBitBufferBits - 8;
  };
  const auto dump = [&](unsigned n) __attribute__((always_inline)) {
    bits >>= n;
    count -= n;
  };
  const auto takeExtra = [&](unsigned n) __attribute__((always_inline)) {
    const std::uint32_t extra = static_cast<std::uint32_t>(bits) & kLowMask[n];
    dump(n);
    return extra;
  };

  // Each step ends by loading the table slot of the next symbol, so that its lookup overlaps
  // the copy of the current one.
  int result = kGoOn;
  refill();
  PackedEntry entry = LoadEntry(literals, bits & literalMask);
  while (next <= lastLoad && out <= lastMatchStart) {
    if (Operation(entry) == kLiteral) {
      // A run of literals shares one refill. A slot whose code lies wholly within the bits at
      // hand is the right one whatever the bits above them, so the run goes on while the next
      // slot is such a literal.
      do {
        dump(CodeBits(entry));
        *out++ = static_cast<std::uint8_t>(Value(entry));
        entry = LoadEntry(literals, bits & literalMask);
      } while (Operation(entry) == kLiteral && CodeBits(entry) <= count);
      refill();
      entry = LoadEntry(literals, bits & literalMask);
      continue;
    }
    if (Operation(entry) > kLargestExtra) {
      if (Operation(entry) == kEndOfBlock) {
        dump(CodeBits(entry));
        result = kDone;
        break;
      }
      if (Operation(entry) == kInvalidCode) {
        result = kInvalid;
        break;
      }
      // A sub-table: its slot takes the place of this one, with the bits left for a whole code.
      dump(CodeBits(entry));
      entry = LoadEntry(literals, Value(entry) + (bits & kLowMask[Operation(entry) - kLiteral]));
      continue;
    }
    dump(CodeBits(entry));
    const std::uint32_t length = Value(entry) + takeExtra(Operation(entry));

    if constexpr (kBitBufferBits < 64) {
      if (count < kMaxCodeBits) refill();
    }
    PackedEntry code = LoadEntry(distances, bits & distanceMask);
    if (Operation(code) > kLargestExtra) {
      if (Operation(code) == kInvalidCode) {
        result = kInvalid;
        break;
      }
      dump(CodeBits(code));
      code = LoadEntry(distances, Value(code) + (bits & kLowMask[Operation(code) - kLiteral]));
      if (Operation(code) > kLargestExtra) {
        result = kInvalid;
        break;
      }
    }
    dump(CodeBits(code));
    if constexpr (kBitBufferBits < 64) {
      if (count < Operation(code)) refill();
    }
    const std::uint32_t distance = Value(code) + takeExtra(Operation(code));
    const auto pos = static_cast<std::uint32_t>(out - window);
    if (distance > pos + historyBeforeWindow) {
      result = kInvalid;
      break;
    }
    refill();
    entry = LoadEntry(literals, bits & literalMask);
    CopyMatchAt(window, pos, distance, length, OutputWindow::kSize);
    out += length;
  }
  input_.bits = bits;
  input_.count = count;
  input_.next = next;
  window_.pos = static_cast<std::uint32_t>(out - window);
  return result;
}

}  // namespace zendrix
