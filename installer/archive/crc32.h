// CRC-32 of ZIP (reflected polynomial 0xEDB88320), register kept by the caller.
#pragma once

#include <cstdint>

namespace zendrix {

// Builds the tables once; every other routine here reads them.
void MakeCrcTable();

// The register after one more byte.
std::uint32_t CrcByte(std::uint8_t byte, std::uint32_t crc);

// Runs the register over `count` bytes; a count of 0 or less changes nothing.
void CrcUpdate(const std::uint8_t* data, std::int32_t count, std::uint32_t& crc);

}  // namespace zendrix
