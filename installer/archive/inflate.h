// Decoder of raw Deflate streams (RFC 1951) from the package straight into an output file.
#pragma once

#include <cstdint>

#include "byte_stream.h"
#include "compressed_input.h"
#include "deflate_constants.h"
#include "huffman_table.h"
#include "output_window.h"
#include "zip_crypto.h"

namespace zendrix {

enum class InflateStatus {
  kOk,
  kInvalidData,  // decoding stopped; what was decoded before is in the output
  kOutOfMemory,
};

// One decoder serves any number of entries, one after the other.
class Inflater {
 public:
  // Decodes one entry of `compressedSize` bytes read from `package` (deciphered with `keys`
  // unless null). Every decoded byte reaches `output`, 32 KiB at a time, also on invalid data.
  InflateStatus Inflate(ByteSource& package, std::int32_t compressedSize, ZipKeys* keys,
                        EntryOutput& output);

  ~Inflater();

 private:
  enum Result : int { kDone = 0, kInvalid = 1, kNoMemory = 2 };
  static constexpr int kGoOn = -1;  // a decoding step's answer when the block goes on
  // The fast loop runs while the buffer has room for one literal and a longest match.
  static constexpr std::uint32_t kFastWindowEnd = OutputWindow::kBufferSize - kMaxMatch - 1;
  // First-level sizes of the literal/length and distance tables: most literal codes of binary
  // data are 9 or 10 bits long, and fixed sizes let the fast loop mask with constants.
  static constexpr unsigned kLiteralLookupBits = 10;
  static constexpr unsigned kDistanceLookupBits = 8;

  Result InflateBlock(bool& last);
  Result InflateStored();
  Result InflateFixed();
  Result InflateDynamic();
  Result ReadCodeLengths(std::uint8_t* lengths, unsigned count);
  Result InflateCodes(const HuffmanTable& literals, const HuffmanTable& distances);
  // Decodes symbols while whole words of input and a full match of window space are at hand.
  // Answers kDone at the end of the block, kInvalid, or kGoOn when it ran out of margin.
  int DecodeFast(const HuffEntry* literals, const HuffEntry* distances);
  // Decodes one symbol a bit and a byte at a time; same answers.
  int DecodeOneSymbol(const HuffEntry* literals, const HuffEntry* distances);
  HuffEntry DecodeSymbol(const HuffEntry* table, unsigned lookupBits);
  void ReleaseTables();

  CompressedInput input_;
  OutputWindow window_;
  HuffmanTable fixedLiterals_;
  HuffmanTable fixedDistances_;
  bool haveFixedTables_ = false;
  HuffmanTable literals_;
  HuffmanTable distances_;
  HuffmanTable codeLengths_;
};

}  // namespace zendrix
