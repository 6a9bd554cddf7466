// ZIP block signatures. The stub's own bytes must never hold a local-header or end-record
// signature, or the tail check and the walk could find the stub itself; so the signatures are
// formed at run time from a neighbouring value kept in a volatile, which the compiler cannot fold
// back into a constant.
#pragma once

#include <cstdint>

namespace zendrix {

std::uint32_t LocalHeaderSignature();  // "PK" 3 4
std::uint32_t EndRecordSignature();    // "PK" 5 6

inline constexpr std::uint32_t kDataDescriptorSignature = 0x08074B50u;  // "PK" 7 8
// Some writers start a local header with 00 00 00 50; it is taken as one.
inline constexpr std::uint32_t kOddLocalHeaderSignature = 0x50000000u;

}  // namespace zendrix
