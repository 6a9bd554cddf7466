/*
 * Fills digits from the right, keeping the low ones: 1234 at width 3 gives "234". SetVolumeNumber
 * overwrites a path's last three characters, so SETUP.EXE becomes SETUP.002.
 */
#include "volume_name.h"

#include <cstring>

namespace zendrix {

void FormatVolumeNumber(unsigned number, unsigned width, char* out) {
  for (unsigned i = width; i > 0; --i) {
    out[i - 1] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
  out[width] = '\0';
}

void SetVolumeNumber(char* path, unsigned number) {
  const std::size_t length = std::strlen(path);
  if (length < 3) return;
  char digits[4];
  FormatVolumeNumber(number, 3, digits);
  std::memcpy(path + length - 3, digits, 3);
}

}  // namespace zendrix
