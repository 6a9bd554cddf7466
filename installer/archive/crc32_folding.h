// CRC-32 by carry-less multiplication, where the processor has it (x86 PCLMULQDQ).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zendrix {

// True when FoldCrc can run on this processor.
bool HasCrcFolding();

// Runs the CRC register over `length` bytes, a multiple of 16 and at least 64, by folding
// 16-byte lanes; answers the register.
std::uint32_t FoldCrc(const std::uint8_t* data, std::size_t length, std::uint32_t crc);

}  // namespace zendrix
