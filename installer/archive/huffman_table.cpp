#include "huffman_table.h"

#include <cstdlib>

#include "deflate_constants.h"

namespace zendrix {
namespace {

struct CodeShape {
  std::uint16_t count[kMaxCodeBits + 1] = {};  // codes of each length
  unsigned shortest = 0;
  unsigned longest = 0;
};

HuffEntry EntryFor(unsigned symbol, unsigned bits, unsigned simpleCount,
                   const std::uint16_t* bases, const std::uint8_t* extraBits) {
  if (symbol < simpleCount) {
    const std::uint8_t operation = symbol < 256 ? kLiteral : kEndOfBlock;
    return {operation, static_cast<std::uint8_t>(bits), static_cast<std::uint16_t>(symbol)};
  }
  return {extraBits[symbol - simpleCount], static_cast<std::uint8_t>(bits),
          bases[symbol - simpleCount]};
}

void FillInvalid(HuffEntry* slots, unsigned count) {
  for (unsigned i = 0; i < count; ++i) slots[i] = {kInvalidCode, 0, 0};
}

// Places every code, in canonical order, into the first-level table and its sub-tables; slots
// no code covers keep what they held. With `slots` null it only counts the slots needed, so
// that the block can be sized exactly first.
// A sub-table starts as small as the code that opens it allows and doubles while the codes still
// to be placed cannot fill it, up to the longest length: then every code sharing its prefix fits.
unsigned PlaceCodes(const CodeShape& shape, const std::uint16_t* sortedSymbols,
                    unsigned simpleCount, const std::uint16_t* bases,
                    const std::uint8_t* extraBits, unsigned rootBits, HuffEntry* slots) {
  const unsigned rootSize = 1u << rootBits;
  std::uint16_t left[kMaxCodeBits + 1];
  for (unsigned len = 0; len <= kMaxCodeBits; ++len) left[len] = shape.count[len];

  unsigned used = rootSize;
  // The canonical code, kept bit-reversed as the stream sends it: one more bit of length leaves
  // the reversed value as it is, and the next code is an increment carried from the top down.
  unsigned reversed = 0;
  unsigned symbolIndex = 0;
  unsigned currentPrefix = rootSize;  // no sub-table open yet
  unsigned subOffset = 0;
  unsigned subBits = 0;
  for (unsigned len = 1; len <= shape.longest; ++len) {
    for (unsigned k = 0; k < shape.count[len]; ++k) {
      const unsigned symbol = sortedSymbols[symbolIndex++];
      if (len <= rootBits) {
        if (slots != nullptr) {
          const HuffEntry entry = EntryFor(symbol, len, simpleCount, bases, extraBits);
          for (unsigned i = reversed; i < rootSize; i += 1u << len) slots[i] = entry;
        }
      } else {
        const unsigned prefix = reversed & (rootSize - 1);
        if (prefix != currentPrefix) {
          currentPrefix = prefix;
          subBits = len - rootBits;
          int room = 1 << subBits;
          while (subBits + rootBits < shape.longest) {
            room -= left[subBits + rootBits];
            if (room <= 0) break;
            ++subBits;
            room <<= 1;
          }
          subOffset = used;
          used += 1u << subBits;
          if (slots != nullptr) {
            slots[prefix] = {static_cast<std::uint8_t>(kLiteral + subBits),
                             static_cast<std::uint8_t>(rootBits),
                             static_cast<std::uint16_t>(subOffset)};
          }
        }
        if (slots != nullptr) {
          const unsigned subLen = len - rootBits;
          const HuffEntry entry = EntryFor(symbol, subLen, simpleCount, bases, extraBits);
          for (unsigned i = reversed >> rootBits; i < (1u << subBits); i += 1u << subLen) {
            slots[subOffset + i] = entry;
          }
        }
      }
      --left[len];
      unsigned carry = 1u << (len - 1);
      while ((reversed & carry) != 0) {
        reversed ^= carry;
        carry >>= 1;
      }
      reversed |= carry;
    }
  }
  return used;
}

bool Reserve(HuffmanTable& table, unsigned slots) {
  if (slots <= table.capacity) return true;
  FreeHuffmanTables(table);
  table.entries = static_cast<HuffEntry*>(std::malloc(slots * sizeof(HuffEntry)));
  if (table.entries == nullptr) return false;
  table.capacity = slots;
  return true;
}

}  // namespace

HuffmanBuildResult BuildHuffmanTable(const std::uint8_t* lengths, unsigned n, unsigned simpleCount,
                                     const std::uint16_t* bases, const std::uint8_t* extraBits,
                                     HuffmanTable& table, unsigned lookupBits) {
  CodeShape shape;
  for (unsigned i = 0; i < n; ++i) ++shape.count[lengths[i]];
  shape.count[0] = 0;
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    if (shape.count[len] == 0) continue;
    if (shape.shortest == 0) shape.shortest = len;
    shape.longest = len;
  }
  if (shape.longest == 0) {
    if (!Reserve(table, 1u << lookupBits)) return kHuffmanOutOfMemory;
    FillInvalid(table.entries, 1u << lookupBits);
    return kHuffmanComplete;
  }

  // Unused code space, in codes of the current length; below zero the lengths over-subscribe.
  int unused = 1;
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    unused = (unused << 1) - shape.count[len];
    if (unused < 0) return kHuffmanOverSubscribed;
  }

  // Symbols sorted by code length, symbol order within one length: the canonical code order.
  std::uint16_t offsets[kMaxCodeBits + 2] = {};
  for (unsigned len = 1; len <= kMaxCodeBits; ++len) {
    offsets[len + 1] = static_cast<std::uint16_t>(offsets[len] + shape.count[len]);
  }
  std::uint16_t sorted[kMaxLiteralCodes];
  for (unsigned symbol = 0; symbol < n; ++symbol) {
    if (lengths[symbol] != 0) sorted[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
  }

  const unsigned slots = PlaceCodes(shape, sorted, simpleCount, bases, extraBits, lookupBits, nullptr);
  if (!Reserve(table, slots)) return kHuffmanOutOfMemory;
  // A complete code covers every slot; an incomplete one leaves some to decode as invalid.
  if (unused > 0) FillInvalid(table.entries, slots);
  PlaceCodes(shape, sorted, simpleCount, bases, extraBits, lookupBits, table.entries);
  // A single code of one bit leaves half the space unused, as Deflate allows for one symbol.
  return unused > 0 && shape.longest != 1 ? kHuffmanIncomplete : kHuffmanComplete;
}

void FreeHuffmanTables(HuffmanTable& table) {
  std::free(table.entries);
  table.entries = nullptr;
  table.capacity = 0;
}

}  // namespace zendrix
