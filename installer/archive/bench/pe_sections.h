// The part of a Windows DLL or program that an installer ships: the data of its sections
// without the debug ones, which the system's builds carry but release files do not.
#pragma once

#include <cstdint>
#include <vector>

namespace zendrix::test {

// Section data of the PE image, in file order, leaving out sections named ".debug*" and those
// with long names ("/n"), which the mingw-w64 linker gives to debug sections. Empty when the
// bytes are no PE image.
std::vector<std::uint8_t> ShippedSections(const std::vector<std::uint8_t>& image);

}  // namespace zendrix::test
