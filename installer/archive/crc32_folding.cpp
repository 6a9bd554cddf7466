#include "crc32_folding.h"

#include "crc32.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#include <immintrin.h>
#define ZENDRIX_CRC_FOLDING 1
#endif

namespace zendrix {

#if defined(ZENDRIX_CRC_FOLDING)

bool HasCrcFolding() {
  // CPUID leaf 1 asked directly: the compiler's CPU model tables would add kilobytes to the stub.
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
  return (ecx & bit_PCLMUL) != 0 && (edx & bit_SSE2) != 0;
}

namespace {

// x^k mod P in the bit-reflected form the carry-less products need: multiplying a 128-bit
// lane by these moves it 512 (four lanes) or 128 bits (one lane) further along the message.
constexpr long long kFoldBy4Low = 0x154442bd4;
constexpr long long kFoldBy4High = 0x1c6e41596;
constexpr long long kFoldBy1Low = 0x1751997d0;
constexpr long long kFoldBy1High = 0x0ccaa009e;

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i lane, __m128i constants,
                                                           __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
  const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse2"))) inline __m128i Load(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

__attribute__((target("pclmul,sse2"))) std::uint32_t FoldCrc(const std::uint8_t* data,
                                                             std::size_t length,
                                                             std::uint32_t crc) {
  __m128i lane0 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i lane1 = Load(data + 16);
  __m128i lane2 = Load(data + 32);
  __m128i lane3 = Load(data + 48);
  data += 64;
  length -= 64;
  const __m128i by4 = _mm_set_epi64x(kFoldBy4High, kFoldBy4Low);
  for (; length >= 64; length -= 64, data += 64) {
    lane0 = Fold(lane0, by4, Load(data));
    lane1 = Fold(lane1, by4, Load(data + 16));
    lane2 = Fold(lane2, by4, Load(data + 32));
    lane3 = Fold(lane3, by4, Load(data + 48));
  }
  const __m128i by1 = _mm_set_epi64x(kFoldBy1High, kFoldBy1Low);
  __m128i lane = Fold(lane0, by1, lane1);
  lane = Fold(lane, by1, lane2);
  lane = Fold(lane, by1, lane3);
  for (; length >= 16; length -= 16, data += 16) lane = Fold(lane, by1, Load(data));

  // The folded lane has the CRC of the whole input: finish it with the table.
  alignas(16) std::uint8_t rest[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(rest), lane);
  std::uint32_t result = 0;
  CrcUpdate(rest, 16, result);
  return result;
}

#else

bool HasCrcFolding() { return false; }

std::uint32_t FoldCrc(const std::uint8_t*, std::size_t, std::uint32_t crc) { return crc; }

#endif

}  // namespace zendrix
