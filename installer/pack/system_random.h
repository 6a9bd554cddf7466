// Random bytes from the operating system, for the encryption headers: predictable headers would
// weaken the traditional ZIP encryption further.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zendrix::pack {

// Fills `buffer`; throws PackError when the system cannot deliver.
void SystemRandomBytes(std::uint8_t* buffer, std::size_t count);

}  // namespace zendrix::pack
