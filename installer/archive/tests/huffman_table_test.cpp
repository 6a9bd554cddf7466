/*
 * Checks the two-level Huffman lookup tables built from code lengths. Every symbol of a complete
 * code must decode to itself with the right bit count, whether it fits in the first level or goes
 * through a sub-table. The build must report over-subscribed and incomplete codes and leave unused
 * slots invalid. Lookup turns a canonical code into reading order and follows at most one
 * sub-table link. Built owns a table and frees it when it goes out of scope, and Build fills it
 * with every symbol treated as simple, so no base or extra-bit tables are needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "deflate_constants.h"
#include "deflate_test_support.h"
#include "huffman_table.h"

namespace zendrix::test {
namespace {

// Follows a code, sent most significant bit first, through the table as the decoder does.
HuffEntry Lookup(const HuffmanTable& table, unsigned lookupBits, std::uint32_t code, unsigned length) {
  // Deflate packs a Huffman code from its most significant bit, so that bit is read first; code
  // 110 of length 3 becomes stream 011, which is 3.
  std::uint32_t stream = 0;  // the code's bits in reading order, first bit lowest
  for (unsigned i = 0; i < length; ++i) stream |= ((code >> (length - 1 - i)) & 1u) << i;
  HuffEntry entry = table.entries[stream & ((1u << lookupBits) - 1)];
  // An operation above kLiteral that is not invalid is a link, so only codes longer than
  // lookupBits take this second step.
  if (entry.operation > kLiteral && entry.operation != kInvalidCode) {
    stream >>= entry.bits;
    // The link's bits are the first-level bits already used, its value is where the sub-table
    // starts, and operation minus kLiteral is how many further bits index it.
    entry = table.entries[entry.value + (stream & ((1u << (entry.operation - kLiteral)) - 1))];
  }
  return entry;
}

// Freeing in the destructor lets each test return or fail an ASSERT without leaking the table.
struct Built {
  HuffmanBuildResult result;
  unsigned lookupBits;
  HuffmanTable table;
  ~Built() { FreeHuffmanTables(table); }
};

void Build(Built& built, const std::vector<std::uint8_t>& lengths, unsigned lookupBits) {
  built.lookupBits = lookupBits;
  // The symbol count is also passed as the count of simple symbols and both tables are null, so
  // every symbol decodes as itself with no extra bits.
  built.result = BuildHuffmanTable(lengths.data(), static_cast<unsigned>(lengths.size()),
                                   static_cast<unsigned>(lengths.size()), nullptr, nullptr,
                                   built.table, lookupBits);
}

void ExpectEverySymbolDecodes(const std::vector<std::uint8_t>& lengths, unsigned lookupBits) {
  Built built;
  Build(built, lengths, lookupBits);
  ASSERT_EQ(built.result, kHuffmanComplete);
  const std::vector<std::uint32_t> codes = CanonicalCodes(lengths);
  for (unsigned symbol = 0; symbol < lengths.size(); ++symbol) {
    if (lengths[symbol] == 0) continue;
    const HuffEntry entry = Lookup(built.table, built.lookupBits, codes[symbol], lengths[symbol]);
    // Simple symbols from 256 on all mean "end of block".
    EXPECT_EQ(entry.operation, symbol < 256 ? kLiteral : kEndOfBlock) << "symbol " << symbol;
    // A sub-table entry counts only the bits past the first level, so a 15-bit code with
    // lookupBits 9 reports 6.
    EXPECT_EQ(entry.bits, lengths[symbol] <= built.lookupBits ? lengths[symbol]
                                                              : lengths[symbol] - built.lookupBits);
    EXPECT_EQ(entry.value, symbol);
  }
}

TEST(HuffmanTable, ShortCodesDecodeFromTheFirstLevel) {
  ExpectEverySymbolDecodes({3, 3, 3, 3, 3, 2, 4, 4}, 7);  // the example of RFC 1951, 3.2.2
}

// Lengths 1 to 15 plus a second 15 add up to exactly the whole code space, since the halves 1/2 +
// 1/4 + ... + 1/32768 leave one last 1/32768.
TEST(HuffmanTable, LongCodesDecodeThroughSubTables) {
  std::vector<std::uint8_t> lengths;
  for (std::uint8_t len = 1; len <= 15; ++len) lengths.push_back(len);
  lengths.push_back(15);
  ExpectEverySymbolDecodes(lengths, 9);
  // With 6 first-level bits, codes of 7 bits and more go through sub-tables, not only those past
  // 9.
  ExpectEverySymbolDecodes(lengths, 6);
  // 250/256 + 16/1024 + 16/2048 = (250 + 4 + 2)/256, so the code is complete; inserting at 40 puts
  // the 10-bit codes among the 8-bit ones.
  std::vector<std::uint8_t> mixed(250, 8);  // 250 codes of 8 bits, 16 of 10 and 16 of 11
  mixed.insert(mixed.begin() + 40, 16, 10);
  mixed.insert(mixed.end(), 16, 11);
  ExpectEverySymbolDecodes(mixed, 9);
}

TEST(HuffmanTable, ShortCodesFillTheWholeFirstLevel) {
  Built built;
  Build(built, {2, 2, 2, 2}, 9);
  EXPECT_EQ(built.result, kHuffmanComplete);
  // Each of the four 2-bit codes is repeated into 512 / 4 = 128 slots of the 9-bit first level.
  for (std::uint32_t slot = 0; slot < 512; ++slot) {
    const HuffEntry& entry = built.table.entries[slot];
    EXPECT_EQ(entry.operation, kLiteral);
    EXPECT_EQ(entry.bits, 2);
    // The slot's low two bits are the code in reading order, so they are swapped back: slot 1
    // reads 1 then 0, which is code 10, symbol 2.
    EXPECT_EQ(entry.value, ((slot & 1) << 1) | ((slot >> 1) & 1)) << slot;
  }
}

TEST(HuffmanTable, CompletenessResults) {
  Built over;
  // Three 1-bit codes need 3/2 of the code space.
  Build(over, {1, 1, 1}, 7);
  EXPECT_EQ(over.result, kHuffmanOverSubscribed);

  Built incomplete;
  Build(incomplete, {1, 2}, 7);  // the code 11 is left unused
  EXPECT_EQ(incomplete.result, kHuffmanIncomplete);
  EXPECT_EQ(Lookup(incomplete.table, incomplete.lookupBits, 0b11, 2).operation, kInvalidCode);

  Built single;  // one code of one bit: Deflate's way to send a lone symbol
  Build(single, {0, 1}, 7);
  EXPECT_EQ(single.result, kHuffmanComplete);
  EXPECT_EQ(Lookup(single.table, single.lookupBits, 0, 1).value, 1);
  EXPECT_EQ(Lookup(single.table, single.lookupBits, 1, 1).operation, kInvalidCode);

  Built empty;
  // With no codes at all the build still reports complete, but all 2^6 = 64 first-level slots are
  // invalid.
  Build(empty, {0, 0, 0}, 6);
  EXPECT_EQ(empty.result, kHuffmanComplete);
  for (std::uint32_t slot = 0; slot < 64; ++slot) {
    EXPECT_EQ(empty.table.entries[slot].operation, kInvalidCode);
  }
}

TEST(HuffmanTable, SymbolsPastTheSimpleOnesTakeBasesAndExtraBits) {
  // Thirty-two 5-bit codes fill the 5-bit space exactly, and a simple count of 0 sends every
  // symbol through the distance base and extra-bit tables.
  std::vector<std::uint8_t> lengths(30, 5);
  lengths.push_back(5);  // symbol 30 fills the space but must never decode
  lengths.push_back(5);
  unsigned lookupBits = 5;
  HuffmanTable table;
  ASSERT_EQ(BuildHuffmanTable(lengths.data(), 32, 0, kDistanceBase, kDistanceExtra, table, lookupBits),
            kHuffmanComplete);
  const std::vector<std::uint32_t> codes = CanonicalCodes(lengths);
  // Deflate gives distance code 4 base 5 and one extra bit; the entry carries the extra-bit count
  // as its operation and the base as its value.
  EXPECT_EQ(Lookup(table, lookupBits, codes[4], 5).operation, 1);
  EXPECT_EQ(Lookup(table, lookupBits, codes[4], 5).value, 5);
  // 24577 is the base of Deflate's last distance code, 29.
  EXPECT_EQ(Lookup(table, lookupBits, codes[29], 5).value, 24577);
  EXPECT_EQ(Lookup(table, lookupBits, codes[30], 5).operation, kInvalidCode);
  EXPECT_EQ(Lookup(table, lookupBits, codes[31], 5).operation, kInvalidCode);
  FreeHuffmanTables(table);
}

}  // namespace
}  // namespace zendrix::test
