// Constant tables of the Deflate format (RFC 1951, section 3.2.5).
#pragma once

#include <cstdint>

namespace zendrix {

inline constexpr unsigned kMaxCodeBits = 15;      // longest code of any Deflate Huffman code
inline constexpr unsigned kMaxLiteralCodes = 288; // literal/length alphabet incl. the two unused
inline constexpr unsigned kMaxDistanceCodes = 32; // distance alphabet incl. the two unused
inline constexpr unsigned kCodeLengthCodes = 19;
inline constexpr unsigned kMaxMatch = 258;
inline constexpr unsigned kFirstLengthSymbol = 257;

// Operation byte of a decoding table slot. Values 0..13 are the extra bits of a length or
// distance whose base is the slot's value; above kLiteral a sub-table of (operation - kLiteral)
// index bits follows.
inline constexpr std::uint8_t kLargestExtra = 13;  // operations above it are no length or distance
inline constexpr std::uint8_t kEndOfBlock = 15;
inline constexpr std::uint8_t kLiteral = 16;
inline constexpr std::uint8_t kInvalidCode = 99;

// Length symbols 257..287. Symbols 286 and 287 take part in the fixed code but may never occur:
// their extra-bit slot holds kInvalidCode so the decoding table marks them invalid.
inline constexpr std::uint16_t kLengthBase[31] = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13, 15,
                                                   17, 19, 23, 27, 31, 35, 43, 51,  59,  67, 83,
                                                   99, 115, 131, 163, 195, 227, 258, 0, 0};
inline constexpr std::uint8_t kLengthExtra[31] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2,  2,  2, 2,
                                                  3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 99, 99};

// Distance symbols 0..31; 30 and 31 are invalid in the same way.
inline constexpr std::uint16_t kDistanceBase[32] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129, 193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 0,   0};
inline constexpr std::uint8_t kDistanceExtra[32] = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,
                                                    4, 5, 5, 6, 6, 7, 7,  8,  8,  9,  9,
                                                    10, 10, 11, 11, 12, 12, 13, 13, 99, 99};

// Order in which a dynamic block header sends the code lengths of the code-length code.
inline constexpr std::uint8_t kCodeLengthOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8,  7, 9,
                                                                    6,  10, 5,  11, 4, 12, 3,
                                                                    13, 2,  14, 1,  15};

}  // namespace zendrix
