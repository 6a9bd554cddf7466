#pragma once

// Names of the volumes of a split package: SETUP.EXE is followed by SETUP.001, SETUP.002, ...

#include <cstddef>

namespace zendrix {

// Writes number in decimal with leading zeros up to width digits, zero-terminated; out holds at
// least width + 1 bytes (a number wider than width keeps its low digits).
void FormatVolumeNumber(unsigned number, unsigned width, char* out);

// Replaces the last three characters of path (a zero-terminated first-volume path) by the
// three-digit volume number. Paths shorter than three characters stay as they are.
void SetVolumeNumber(char* path, unsigned number);

}  // namespace zendrix
