// Helpers for the decoder tests: running the decoder over memory, building Deflate streams bit
// by bit, and compressing with zlib as the reference.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "inflate.h"

namespace zendrix::test {

using Bytes = std::vector<std::uint8_t>;

struct Decoded {
  InflateStatus status;
  Bytes bytes;
  std::vector<std::int32_t> writeSizes;
  std::uint32_t crc;  // final CRC (register XOR 0xFFFFFFFF)
  bool errorFlag;
};

struct DecodedInto {
  InflateStatus status;
  std::uint32_t crc;  // final CRC (register XOR 0xFFFFFFFF)
  bool errorFlag;
};

// Decodes `stream` as one entry into `sink`, optionally deciphered with `keys`.
DecodedInto InflateInto(const Bytes& stream, ByteSink& sink, ZipKeys* keys = nullptr);
Decoded InflateBytes(const Bytes& stream, ZipKeys* keys = nullptr);

// Deflate streams written field by field, least significant bit first.
class BitWriter {
 public:
  void Bits(std::uint32_t value, unsigned count);
  // A Huffman code is sent most significant bit first.
  void Code(std::uint32_t code, unsigned length);
  void AlignToByte();
  void Byte(std::uint8_t byte) { Bits(byte, 8); }
  void BlockHeader(bool last, unsigned type) {
    Bits(last ? 1 : 0, 1);
    Bits(type, 2);
  }
  // Fixed-code symbols and back-references (RFC 1951, 3.2.6).
  void FixedLiteral(unsigned symbol);
  void FixedMatch(unsigned length, unsigned distance);
  void StoredBlock(bool last, const Bytes& data);
  Bytes Finish();

 private:
  Bytes bytes_;
  std::uint32_t pending_ = 0;
  unsigned pendingBits_ = 0;
};

// The length or distance symbol and its extra bits for a value.
struct SymbolWithExtra {
  unsigned symbol;
  unsigned extraBits;
  unsigned extraValue;
};
SymbolWithExtra LengthSymbol(unsigned length);
SymbolWithExtra DistanceSymbol(unsigned distance);

// Canonical Huffman codes for a set of code lengths (RFC 1951, 3.2.2).
std::vector<std::uint32_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths);

// One symbol of the code-length code, with the value of its extra bits (symbols 16 to 18).
struct CodeLengthSymbol {
  unsigned symbol;
  unsigned extra = 0;
};
// Each length sent as itself.
std::vector<CodeLengthSymbol> PlainLengths(const std::vector<std::uint8_t>& lengths);

// Writes a dynamic block header announcing `literalCount` and `distanceCount` lengths, sent as
// `symbols` with a complete code-length code (13 codes of 4 bits, 6 of 5).
void DynamicHeader(BitWriter& writer, bool last, unsigned literalCount, unsigned distanceCount,
                   const std::vector<CodeLengthSymbol>& symbols);

// Literal/length and distance lengths of a small dynamic code: what a test block uses.
struct DynamicCode {
  std::vector<std::uint8_t> literalLengths;   // 257 or more entries
  std::vector<std::uint8_t> distanceLengths;  // 1 or more entries
  std::vector<std::uint32_t> literalCodes;
  std::vector<std::uint32_t> distanceCodes;
  DynamicCode(std::vector<std::uint8_t> literals, std::vector<std::uint8_t> distances);
  void WriteHeader(BitWriter& writer, bool last) const;
  void Literal(BitWriter& writer, unsigned symbol) const;
  void Distance(BitWriter& writer, unsigned symbol) const;
};

std::uint32_t ZlibCrc(const Bytes& data);
// Raw Deflate (no wrapper) by zlib.
Bytes ZlibDeflate(const Bytes& data, int level, int windowBits = 15, int strategy = 0,
                  int memLevel = 8);

Bytes TextBytes(const std::string& text);
Bytes RandomBytes(std::size_t size, std::uint32_t seed = 1);

}  // namespace zendrix::test
