// Decoding tables for canonical Huffman codes, read least significant bit first.
//
// A table is indexed by the next `lookupBits` bits of the stream. Codes no longer than that are
// replicated into every slot they prefix; longer codes share a slot that leads to a sub-table,
// indexed by the bits after the first lookup. All sub-tables of one code live in the same block
// as the first-level table, so one allocation serves a code and can be reused by the next one.
#pragma once

#include <cstdint>

namespace zendrix {

struct HuffEntry {
  std::uint8_t operation;  // see deflate_constants.h
  std::uint8_t bits;       // code bits consumed by this slot
  std::uint16_t value;     // literal, base length or distance, symbol, or sub-table offset
};
static_assert(sizeof(HuffEntry) == 4);

struct HuffmanTable {
  HuffEntry* entries = nullptr;
  std::uint32_t capacity = 0;  // slots allocated; kept between builds
};

enum HuffmanBuildResult : int {
  kHuffmanComplete = 0,
  kHuffmanIncomplete = 1,  // unused slots decode as invalid codes
  kHuffmanOverSubscribed = 2,
  kHuffmanOutOfMemory = 3,
};

// Builds the table of the code whose n symbols have the given lengths (0 = unused, at most 15).
// Symbols below `simpleCount` decode as literals (below 256) or end-of-block; symbol k from there
// on takes bases[k - simpleCount] and extraBits[k - simpleCount]. The first level has
// 2^lookupBits slots whatever the code's lengths, so that a decoder can mask with a constant; a
// code without any symbol gets a first level of invalid slots.
HuffmanBuildResult BuildHuffmanTable(const std::uint8_t* lengths, unsigned n, unsigned simpleCount,
                                     const std::uint16_t* bases, const std::uint8_t* extraBits,
                                     HuffmanTable& table, unsigned lookupBits);

void FreeHuffmanTables(HuffmanTable& table);

}  // namespace zendrix
