/*
 * Decodes one raw Deflate entry at a time into the output window. Inflate opens the compressed
 * input and the window, then runs InflateBlock until a block with the final bit ends or an error
 * stops it. It then flushes, closes both and frees every Huffman table. Each block is either a
 * stored copy, fixed codes (built once per entry and cached behind haveFixedTables_), or dynamic
 * codes whose lengths are sent through a code-length code. InflateCodes switches between
 * DecodeFast, while both margins allow it, and DecodeOneSymbol near the edges; all of them share
 * the state held in input_ and window_.
 */
#include "inflate.h"

#include <cstring>

#include "deflate_constants.h"

namespace zendrix {
namespace {

// 128 first-level slots hold every code-length code, because those lengths are 3-bit values of at
// most 7; this table therefore never needs sub-tables.
constexpr unsigned kCodeLengthBits = 7;

}  // namespace

// Calling ReleaseTables again is harmless, since FreeHuffmanTables nulls the entries and zeroes
// the capacity.
Inflater::~Inflater() { ReleaseTables(); }

void Inflater::ReleaseTables() {
  FreeHuffmanTables(fixedLiterals_);
  FreeHuffmanTables(fixedDistances_);
  FreeHuffmanTables(literals_);
  FreeHuffmanTables(distances_);
  FreeHuffmanTables(codeLengths_);
  // The fixed tables were just freed, so the next fixed block must build them again.
  haveFixedTables_ = false;
}

InflateStatus Inflater::Inflate(ByteSource& package, std::int32_t compressedSize, ZipKeys* keys,
                                EntryOutput& output) {
  // This stays the answer when either Open fails.
  Result result = kNoMemory;
  if (input_.Open(package, compressedSize, keys) && window_.Open(output)) {
    bool last = false;
    do {
      result = InflateBlock(last);
    } while (result == kDone && !last);
    // Flushes even after kInvalid, so the bytes decoded before the error still reach the output.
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
  // Header bits are read least significant first. For example, 0b101 gives last = true and type 2
  // (dynamic); type 3 is reserved and rejected.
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
  // Stored data starts on a byte boundary; the bits left in the current byte are dropped.
  input_.AlignToByte();
  std::uint32_t length = input_.TakeBits(16);
  const unsigned complement = input_.TakeBits(16);
  // The length must be the ones' complement of the next field; for example, length 5 needs 0xFFFA.
  if (input_.Overrun() || (length ^ 0xFFFF) != complement) return kInvalid;
  while (length > 0) {
    if (window_.Full()) window_.FlushFull();
    const std::uint32_t room = window_.Room();
    const std::uint32_t wanted = length < room ? length : room;
    const std::uint32_t got = input_.CopyAlignedBytes(window_.bytes + window_.pos, wanted);
    window_.pos += got;
    length -= got;
    // A short copy means the input ended inside the stored block.
    if (got < wanted) return kInvalid;
  }
  return kDone;
}

Inflater::Result Inflater::InflateFixed() {
  if (!haveFixedTables_) {
    std::uint8_t lengths[kMaxLiteralCodes];
    // These are the fixed lengths: symbols 0-143 get 8 bits, 144-255 get 9, 256-279 get 7 and
    // 280-287 get 8. They fill the code space exactly, so only the out-of-memory result needs
    // checking.
    std::memset(lengths, 8, 144);
    std::memset(lengths + 144, 9, 256 - 144);
    std::memset(lengths + 256, 7, 280 - 256);
    std::memset(lengths + 280, 8, kMaxLiteralCodes - 280);
    if (BuildHuffmanTable(lengths, kMaxLiteralCodes, kFirstLengthSymbol, kLengthBase, kLengthExtra,
                          fixedLiterals_, kLiteralLookupBits) == kHuffmanOutOfMemory) {
      return kNoMemory;
    }
    // 30 codes of five bits leave two unused: the fixed distance code is incomplete.
    std::memset(lengths, 5, 30);
    if (BuildHuffmanTable(lengths, 30, 0, kDistanceBase, kDistanceExtra, fixedDistances_,
                          kDistanceLookupBits) == kHuffmanOutOfMemory) {
      return kNoMemory;
    }
    haveFixedTables_ = true;
  }
  return InflateCodes(fixedLiterals_, fixedDistances_);
}

Inflater::Result Inflater::InflateDynamic() {
  // For example, 5 bits of 29 give 286 literal/length codes, and 4 bits of 15 give all 19
  // code-length codes.
  const unsigned literalCount = kFirstLengthSymbol + input_.TakeBits(5);
  const unsigned distanceCount = 1 + input_.TakeBits(5);
  const unsigned codeLengthCount = 4 + input_.TakeBits(4);

  std::uint8_t codeLengthLengths[kCodeLengthCodes] = {};
  for (unsigned i = 0; i < codeLengthCount; ++i) {
    // Lengths arrive in kCodeLengthOrder, and codes that are not sent stay 0.
    codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(input_.TakeBits(3));
  }
  // With simpleCount 19, every symbol decodes as kLiteral with its own number as the value, which
  // ReadCodeLengths relies on.
  const HuffmanBuildResult codeLengthResult =
      BuildHuffmanTable(codeLengthLengths, kCodeLengthCodes, kCodeLengthCodes, nullptr, nullptr,
                        codeLengths_, kCodeLengthBits);
  if (codeLengthResult == kHuffmanOutOfMemory) return kNoMemory;
  if (codeLengthResult != kHuffmanComplete || input_.Overrun()) return kInvalid;

  std::uint8_t lengths[kMaxLiteralCodes + kMaxDistanceCodes];
  // Both codes' lengths are read as one sequence, so a repeat may run from the literal lengths
  // into the distance lengths.
  const Result lengthsResult = ReadCodeLengths(lengths, literalCount + distanceCount);
  if (lengthsResult != kDone) return lengthsResult;

  const HuffmanBuildResult literalResult =
      BuildHuffmanTable(lengths, literalCount, kFirstLengthSymbol, kLengthBase, kLengthExtra,
                        literals_, kLiteralLookupBits);
  if (literalResult == kHuffmanOutOfMemory) return kNoMemory;
  if (literalResult != kHuffmanComplete) return kInvalid;
  // Unlike the literal/length code, an incomplete distance code is accepted.
  const HuffmanBuildResult distanceResult =
      BuildHuffmanTable(lengths + literalCount, distanceCount, 0, kDistanceBase, kDistanceExtra,
                        distances_, kDistanceLookupBits);
  if (distanceResult == kHuffmanOutOfMemory) return kNoMemory;
  if (distanceResult == kHuffmanOverSubscribed) return kInvalid;
  return InflateCodes(literals_, distances_);
}

Inflater::Result Inflater::ReadCodeLengths(std::uint8_t* lengths, unsigned count) {
  unsigned previous = 0;  // symbol 16 at the very start repeats a length of 0
  unsigned i = 0;
  while (i < count) {
    const HuffEntry entry = DecodeSymbol(codeLengths_.entries, kCodeLengthBits);
    // kInvalidCode from an uncovered slot, or from a code-length code with no symbols, stops the
    // decoding.
    if (entry.operation != kLiteral) return kInvalid;
    const unsigned symbol = entry.value;
    if (symbol < 16) {
      previous = symbol;
      lengths[i++] = static_cast<std::uint8_t>(symbol);
    } else {
      unsigned repeat = 0;
      if (symbol == 16) {
        // For example, 2 extra bits of value 3 repeat the previous length 6 times.
        repeat = 3 + input_.TakeBits(2);
      } else {
        previous = 0;
        // Resetting `previous` means a 16 that follows a run of zeros repeats zero.
        repeat = symbol == 17 ? 3 + input_.TakeBits(3) : 11 + input_.TakeBits(7);
      }
      // For example, with 2 lengths left, any repeat of 3 or more is rejected.
      if (repeat > count - i) return kInvalid;
      std::memset(lengths + i, static_cast<int>(previous), repeat);
      i += repeat;
    }
    if (input_.Overrun()) return kInvalid;
  }
  return kDone;
}

HuffEntry Inflater::DecodeSymbol(const HuffEntry* table, unsigned lookupBits) {
  // 15 bits cover the longest code, so the sub-table index after the first lookup is already in
  // the buffer.
  input_.NeedBits(kMaxCodeBits);
  HuffEntry entry = table[LowBits(input_.bits, lookupBits)];
  // A link slot's bits field is the first-level width, and it is dropped before the sub-table is
  // indexed. An invalid slot has 0 bits, so it consumes nothing.
  if (entry.operation > kLiteral && entry.operation != kInvalidCode) {
    input_.DumpBits(entry.bits);
    entry = table[entry.value + LowBits(input_.bits, entry.operation - kLiteral)];
  }
  input_.DumpBits(entry.bits);
  return entry;
}

Inflater::Result Inflater::InflateCodes(const HuffmanTable& literals,
                                        const HuffmanTable& distances) {
  for (;;) {
    if (window_.Full()) window_.FlushFull();  // the fast loop may have filled several
    if (!input_.HasFastMargin()) input_.FillInput();
    int result;
    // The fast path needs room for a literal plus a longest match below kFastWindowEnd; otherwise
    // symbols are decoded one at a time.
    if (input_.HasFastMargin() && window_.pos < kFastWindowEnd) {
      result = DecodeFast(literals.entries, distances.entries);
    } else {
      result = DecodeOneSymbol(literals.entries, distances.entries);
    }
    // kGoOn lies outside Result, so any other answer is a finished block or an error.
    if (result != kGoOn) return static_cast<Result>(result);
  }
}

int Inflater::DecodeOneSymbol(const HuffEntry* literals, const HuffEntry* distances) {
  const HuffEntry symbol = DecodeSymbol(literals, kLiteralLookupBits);
  if (input_.Overrun()) return kInvalid;
  if (symbol.operation == kLiteral) {
    window_.bytes[window_.pos++] = static_cast<std::uint8_t>(symbol.value);
    // Flushing straight away keeps `pos` inside the buffer for the next write.
    if (window_.Full()) window_.FlushFull();
    return kGoOn;
  }
  if (symbol.operation == kEndOfBlock) return kDone;
  if (symbol.operation > kLargestExtra) return kInvalid;
  // For example, symbol 265 has base 11 and 1 extra bit, so an extra bit of 1 gives length 12.
  const std::uint32_t length = symbol.value + input_.TakeBits(symbol.operation);
  const HuffEntry code = DecodeSymbol(distances, kDistanceLookupBits);
  if (code.operation > kLargestExtra) return kInvalid;
  const std::uint32_t distance = code.value + input_.TakeBits(code.operation);
  // A distance reaching back before the first decoded byte is rejected.
  if (input_.Overrun() || !window_.Reaches(distance)) return kInvalid;
  window_.CopyMatchSlowly(distance, length);
  return kGoOn;
}

}  // namespace zendrix
