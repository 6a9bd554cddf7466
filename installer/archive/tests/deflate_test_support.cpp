/*
 * Backs the decoder tests. InflateInto runs Inflater over a stream held in memory and answers its
 * status, the finished CRC and the error flag. BitWriter assembles Deflate streams bit by bit for
 * hand-built cases, with LengthSymbol, DistanceSymbol and CanonicalCodes supplying symbols and
 * codes, and DynamicHeader and DynamicCode writing dynamic blocks. zlib supplies the reference
 * compression and CRC values.
 */
#include "deflate_test_support.h"

#include <zlib.h>

#include <stdexcept>

#include "crc32.h"
#include "deflate_constants.h"
#include "memory_streams.h"
#include "sample_data.h"

namespace zendrix::test {

DecodedInto InflateInto(const Bytes& stream, ByteSink& sink, ZipKeys* keys) {
  MakeCrcTable();
  MemorySource source(stream.data(), stream.size());
  // The register starts at all ones and is inverted on return, the same convention as the CRC
  // tests.
  std::uint32_t crc = 0xFFFFFFFFu;
  bool errorFlag = false;
  EntryOutput output{sink, crc, errorFlag};
  Inflater inflater;
  const InflateStatus status =
      inflater.Inflate(source, static_cast<std::int32_t>(stream.size()), keys, output);
  return {status, crc ^ 0xFFFFFFFFu, errorFlag};
}

Decoded InflateBytes(const Bytes& stream, ZipKeys* keys) {
  MemorySink sink;
  const DecodedInto result = InflateInto(stream, sink, keys);
  return {result.status, sink.bytes, sink.writeSizes, result.crc, result.errorFlag};
}

void BitWriter::Bits(std::uint32_t value, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    // Bit i of value goes into the pending byte at position pendingBits_, so fields fill each byte
    // from its least significant bit; a full byte is stored and the pending state cleared.
    pending_ |= ((value >> i) & 1u) << pendingBits_;
    if (++pendingBits_ == 8) {
      bytes_.push_back(static_cast<std::uint8_t>(pending_));
      pending_ = 0;
      pendingBits_ = 0;
    }
  }
}

void BitWriter::Code(std::uint32_t code, unsigned length) {
  // The index runs from length - 1 down to 0, sending the most significant bit of the code first.
  for (unsigned i = length; i-- > 0;) Bits((code >> i) & 1u, 1);
}

void BitWriter::AlignToByte() {
  // The stream is padded with zero bits up to the next byte boundary.
  if (pendingBits_ != 0) Bits(0, 8 - pendingBits_);
}

void BitWriter::FixedLiteral(unsigned symbol) {
  // Fixed literal/length codes: symbols 0 to 143 have 8-bit codes from 0x30, 144 to 255 have 9-bit
  // codes from 0x190, 256 to 279 have 7-bit codes from 0, and 280 to 287 have 8-bit codes from
  // 0xC0. For 'A' (65) the code is 0x71 in 8 bits.
  if (symbol < 144) {
    Code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    Code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    Code(symbol - 256, 7);
  } else {
    Code(0xC0 + symbol - 280, 8);
  }
}

void BitWriter::FixedMatch(unsigned length, unsigned distance) {
  const SymbolWithExtra len = LengthSymbol(length);
  FixedLiteral(len.symbol);
  Bits(len.extraValue, len.extraBits);
  const SymbolWithExtra dist = DistanceSymbol(distance);
  // In the fixed code every distance symbol is sent as itself in 5 bits.
  Code(dist.symbol, 5);
  Bits(dist.extraValue, dist.extraBits);
}

void BitWriter::StoredBlock(bool last, const Bytes& data) {
  BlockHeader(last, 0);
  AlignToByte();
  const auto length = static_cast<std::uint32_t>(data.size());
  Bits(length, 16);
  // NLEN is the ones' complement of LEN; for 5 bytes LEN is 0x0005 and NLEN 0xFFFA.
  Bits(~length & 0xFFFF, 16);
  for (const std::uint8_t byte : data) Byte(byte);
}

Bytes BitWriter::Finish() {
  AlignToByte();
  return bytes_;
}

SymbolWithExtra LengthSymbol(unsigned length) {
  // The 29 bases are searched from the highest down, so the greatest base not above the length
  // wins, and the remainder becomes the extra value.
  for (unsigned i = 29; i-- > 0;) {
    if (kLengthBase[i] <= length) {
      return {kFirstLengthSymbol + i, kLengthExtra[i], length - kLengthBase[i]};
    }
  }
  // Reached only when every base exceeds the length.
  throw std::invalid_argument("length below 3");
}

SymbolWithExtra DistanceSymbol(unsigned distance) {
  for (unsigned i = 30; i-- > 0;) {
    if (kDistanceBase[i] <= distance) return {i, kDistanceExtra[i], distance - kDistanceBase[i]};
  }
  throw std::invalid_argument("distance below 1");
}

std::vector<std::uint32_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths) {
  unsigned counts[16] = {};
  for (const std::uint8_t len : lengths) ++counts[len];
  // Unused symbols (length 0) must not take part in the code numbering.
  counts[0] = 0;
  std::uint32_t next[16] = {};
  std::uint32_t code = 0;
  for (unsigned len = 1; len < 16; ++len) {
    // Each length's first code follows the last code of the shorter lengths, shifted one bit. For
    // lengths {2, 1, 3, 3} the counts are 1, 1 and 2, so next[1] = 0, next[2] = 2 and next[3] = 6,
    // which gives the codes 10, 0, 110 and 111.
    code = (code + counts[len - 1]) << 1;
    next[len] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    // Within one length, codes rise in symbol order; a symbol of length 0 keeps code 0.
    if (lengths[i] != 0) codes[i] = next[lengths[i]]++;
  }
  return codes;
}

std::vector<CodeLengthSymbol> PlainLengths(const std::vector<std::uint8_t>& lengths) {
  std::vector<CodeLengthSymbol> symbols;
  for (const std::uint8_t len : lengths) symbols.push_back({len});
  return symbols;
}

void DynamicHeader(BitWriter& writer, bool last, unsigned literalCount, unsigned distanceCount,
                   const std::vector<CodeLengthSymbol>& symbols) {
  std::vector<std::uint8_t> codeLengthLengths(kCodeLengthCodes);
  for (unsigned symbol = 0; symbol < kCodeLengthCodes; ++symbol) {
    // 13/16 + 6/32 is exactly 1, so this code-length code is complete.
    codeLengthLengths[symbol] = symbol < 13 ? 4 : 5;
  }
  const std::vector<std::uint32_t> codes = CanonicalCodes(codeLengthLengths);
  writer.BlockHeader(last, 2);
  // HLIT, HDIST and HCLEN are sent as count - 257, count - 1 and count - 4 in 5, 5 and 4 bits.
  writer.Bits(literalCount - 257, 5);
  writer.Bits(distanceCount - 1, 5);
  writer.Bits(kCodeLengthCodes - 4, 4);
  // Each code-length length is sent in 3 bits, in the permuted order kCodeLengthOrder.
  for (const std::uint8_t symbol : kCodeLengthOrder) writer.Bits(codeLengthLengths[symbol], 3);
  // Symbols 16, 17 and 18 carry 2, 3 and 7 extra bits.
  static constexpr unsigned kExtraBits[3] = {2, 3, 7};
  for (const CodeLengthSymbol& s : symbols) {
    writer.Code(codes[s.symbol], codeLengthLengths[s.symbol]);
    if (s.symbol >= 16) writer.Bits(s.extra, kExtraBits[s.symbol - 16]);
  }
}

// The code vectors are built from the length members after these are moved in, which holds because
// the lengths are declared before the codes.
DynamicCode::DynamicCode(std::vector<std::uint8_t> literals, std::vector<std::uint8_t> distances)
    : literalLengths(std::move(literals)),
      distanceLengths(std::move(distances)),
      literalCodes(CanonicalCodes(literalLengths)),
      distanceCodes(CanonicalCodes(distanceLengths)) {}

void DynamicCode::WriteHeader(BitWriter& writer, bool last) const {
  // The literal and distance lengths go out as one sequence, each sent as itself, with no run
  // symbols.
  std::vector<std::uint8_t> all = literalLengths;
  all.insert(all.end(), distanceLengths.begin(), distanceLengths.end());
  DynamicHeader(writer, last, static_cast<unsigned>(literalLengths.size()),
                static_cast<unsigned>(distanceLengths.size()), PlainLengths(all));
}

void DynamicCode::Literal(BitWriter& writer, unsigned symbol) const {
  // at() throws for a symbol outside the code.
  writer.Code(literalCodes.at(symbol), literalLengths.at(symbol));
}

void DynamicCode::Distance(BitWriter& writer, unsigned symbol) const {
  writer.Code(distanceCodes.at(symbol), distanceLengths.at(symbol));
}

std::uint32_t ZlibCrc(const Bytes& data) {
  return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

Bytes ZlibDeflate(const Bytes& data, int level, int windowBits, int strategy, int memLevel) {
  z_stream stream{};
  // A negative windowBits makes zlib write raw Deflate, without the zlib header or trailer.
  if (deflateInit2(&stream, level, Z_DEFLATED, -windowBits, memLevel, strategy) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound plus a margin lets the single Z_FINISH call finish the whole stream.
  Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 64);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  // The output is cut to what was written before the stream state is freed; a failure throws only
  // after deflateEnd.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  return MakeSample(SampleKind::kRandom, size, seed);
}

}  // namespace zendrix::test
